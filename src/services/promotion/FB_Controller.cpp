#include "services/promotion/FB_Controller.h"

#include "core/Earn_gift.h"
#include "platform/Clients.h"
#include "platform/Store.h"
#include "services/Vek_Interface.h"

namespace hf {

void FB_Controller::Rate() { Vek_Interface::Current->RateInApp(); }

void FB_Controller::OpenForceUpdateLink() { OpenWebPage(Settings::current.links.store); }

void FB_Controller::likepage() { OpenWebPage(Settings::current.links.social); }

void FB_Controller::DienDanChemGio() {
    const Settings::Pages& links = Settings::current.links;
    if (!links.groupApp.empty()) Clients::Get().links->Open(links.groupApp);
    OpenWebPage(links.group);
}

void FB_Controller::Add_coin_LoginFB() {
    if (Store::Has("Add_coin_LoginFB")) return;
    Store::SetInt("Add_coin_LoginFB", 1);
    Store::SetInt("gold", Store::GetInt("gold") + 500);
    Earn_gift::Up();
}

}  // namespace hf
