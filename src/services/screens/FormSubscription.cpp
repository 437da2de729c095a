/*
 * Runs the subscription screen from offer to reward. The buy button only starts a purchase; the
 * grant arrives separately through BeginEarnSubVip, which stores the benefits, pays the gifts and
 * redraws the screen. The stored ads-removed flag decides which parts are visible, while `isBuy`
 * carries the purchase over to the next close.
 */
#include "services/screens/FormSubscription.h"

#include "core/screens/ManagerUIHome.h"
#include "core/sound/SoundAndMusicController.h"
#include "engine/ui/Text.h"
#include "meta/fighters/FighterRules.h"
#include "meta/home/FormMenuHome.h"
#include "meta/packs/FormEarnGiftEachDay.h"
#include "meta/quests/Goal.h"
#include "meta/skins/FormSkin.h"
#include "platform/Links.h"
#include "platform/Settings.h"
#include "services/Vek_Interface.h"
#include "services/ads/Vek_Ad.h"

namespace hf {
namespace {

void Show(Ref<Object> part, bool state) {
    if (part) part->SetActive(state);
}

}  // namespace

void FormSubscription::Open() {
    FormBase::Open();
    ShowState();
}

void FormSubscription::Init() {
    Open();
    if (ManagerUIHome::current) ManagerUIHome::current->formMenuHome->Close();
}

void FormSubscription::Close() {
    FormBase::Close();
    const auto home = ManagerUIHome::current;
    if (!home) return;
    // The menu is opened first and closed again if the skin screen is still up, so that screen is
    // not left with the menu over it.
    home->formMenuHome->Open();
    // The exchange clears the flag as it reads it, so one purchase leads to the daily gift once.
    // Without a home manager the flag is kept.
    if (std::exchange(isBuy, false)) home->formEarnGiftEachDay->Open();
    if (home->formSkin->IsShown()) home->formMenuHome->Close();
}

void FormSubscription::CheckSub() {
    txtOfferLine->object.SetActive(true).SetScale(1.f);
    txtOfferLine->color = Color::Bytes(255, 255, 255, 168);
    if (ManagerUIHome::current) Show(ManagerUIHome::current->formMenuHome->btnSubScription, true);
}

void FormSubscription::MaintainBenefits() {
    kAdsRemovedBySubscription.Set(1);
    Vek_Ad::Current->HideBanner();
    kDoubleDailyTasks.Set(true);
    kUpgradeSale.Set(1);
}

void FormSubscription::BeginEarnSubVip() {
    // Must come before ShowState, which reads the flag stored here.
    MaintainBenefits();
    EarnGifts(FirstGifts());
    Sounds().PlaySound(Sfx::kGift);
    RevealGifts(FirstGifts());
    isBuy = true;
    ShowState();
}

void FormSubscription::_SubClick() { Vek_Interface::Current->PurchaseItem(kPack); }

void FormSubscription::_TermsOfServiceClick() { OpenWebPage(Settings::current.links.terms); }

void FormSubscription::_PrivacyPolicyClick() { OpenWebPage(Settings::current.links.privacy); }

void FormSubscription::ShowState() {
    const bool subscribed = kAdsRemovedBySubscription.Get() == 1;
    for (const auto& mark : lstTick) Show(mark, subscribed);
    Show(btnSub, !subscribed);
    Show(objLimitedTime, !subscribed);
}

}  // namespace hf
