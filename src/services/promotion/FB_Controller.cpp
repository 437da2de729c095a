/*
 * Opens the pages kept in the settings, passes the rating request to the facade and pays a
 * one-time coin reward.
 */
#include "services/promotion/FB_Controller.h"

#include "core/state/ClassPlayerPreft.h"
#include "core/state/Earn_gift.h"
#include "platform/Clients.h"
#include "services/Vek_Interface.h"

namespace hf {

void FB_Controller::Rate() { Vek_Interface::Current->RateInApp(); }

void FB_Controller::OpenForceUpdateLink() { OpenWebPage(Settings::current.links.store); }

void FB_Controller::likepage() { OpenWebPage(Settings::current.links.social); }

void FB_Controller::DienDanChemGio() {
    const Settings::Pages& links = Settings::current.links;
    OpenSocialAppPage(links.groupApp);
    OpenWebPage(links.group);
}

void FB_Controller::Add_coin_LoginFB() {
    constexpr StoredInt given{"Add_coin_LoginFB"};
    if (given.Exists()) return;
    // The key's existence is what counts, not its value: once stored, it makes each later call
    // return above.
    given.Set(1);
    ClassPlayerPreft::gold.Add(500);
    Earn_gift::Up();
}

}  // namespace hf
