/*
 * Hands out what a pack holds and brings the screens up to date. `GrantPack` gives the gifts, sets
 * the pack's marks, runs its action from `kActions` and reveals the gifts last. The home and
 * in-game screens exist in different scenes, so the helpers test for them before use, whereas the
 * shared screens are used untested and must exist. A new action needs an entry in `kActions`,
 * which `IsPackAction` consults while the packs are read.
 */
#include <map>

#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/screens/ManagerUIIngame.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/state/Earn_gift.h"
#include "core/state/SessionState.h"
#include "meta/cards/FormCardTransform.h"
#include "meta/fighters/FighterRules.h"
#include "meta/fighters/FormFighter.h"
#include "meta/home/FormMenuHome.h"
#include "meta/modes/FormDailyChallenger.h"
#include "meta/packs/FormSaleFighter.h"
#include "meta/packs/ManagePackCountDownTime.h"
#include "meta/packs/ThirtyDayPack.h"
#include "meta/shop/FormDonate.h"
#include "meta/shop/FormOffer.h"
#include "meta/shop/FormShopCoin.h"
#include "meta/skins/ControlSkin.h"
#include "meta/skins/FormSkin.h"
#include "services/Vek_Interface.h"
#include "services/packs/Pack.h"
#include "services/screens/FormSubscription.h"
#include "session/results/FormWinCampaign.h"
#include "session/results/FormWinDailyChallenger.h"

namespace hf {
namespace {

using namespace ClassPlayerPreft;

// Dereferenced without a test, so no grant that reaches these screens may run before they exist.
ManageUIAllScene& Shared() { return *ManageUIAllScene::current; }
FormShopCoin& Shop() { return *Shared().formShopCoin; }
// These two test false in the other scene.
Ref<ManagerUIHome> Home() { return ManagerUIHome::current; }
Ref<ManagerUIIngame> InGame() { return ManagerUIIngame::current; }

// The fighter is granted in either scene; only the refresh of the fighter screen depends on home.
void GrantFighter(int fighter) {
    GrantOwnership(fighter);
    Earn_gift::UpFighter(fighter);
    if (Home()) Home()->formFighter->OpenPlayer();
    Shop().DisablePack();
}

// Skin 3 is logged as "UnlockSkinType3".
void LogSkin(const Pack& pack) { Vek_Interface::Current->LogEventString("UnlockSkinType" + std::to_string(pack.skin)); }

void GrantSkin(const Pack& pack) {
    if (const auto home = Home()) {
        kSkinOwned[pack.skin].Set(1);
        home->controlSkin->UpdateSkin();
        home->formSkin->Config();
    }
    LogSkin(pack);
}

// A skin from the sale is put on at once, and shown on the fighter screen.
void GrantSaleSkin(const Pack& pack) {
    if (const auto home = Home()) {
        kSkinOwned[pack.skin].Set(1);
        // The skin's number is also the index of the fighter to show, and it is set before the
        // screen opens.
        home->formFighter->indexChooseFighter = pack.skin;
        home->formFighter->Open();
        home->formSkin->Config();
        home->formSkin->Used();
        home->formSaleFighter->isShowFormEachDay = false;
        home->formSaleFighter->CloseSale();
        home->formMenuHome->Close();
    }
    LogSkin(pack);
}

void CloseSale(const Pack&) {
    if (Home()) Home()->formSaleFighter->CloseSale();
}

void DoubleCoins(const Pack&) {
    Shop().UpdateBuyX2CoinForever();
    // The shop is updated in either scene, the campaign's win screen only while in game.
    if (InGame()) InGame()->formWinCampaign->X2CoinByVideoAllOption();
}

void ThirtyDays(const Pack&) {
    Shared().managePackCountDownTime->MuaThanhCong();
    Shop().UpdateBuyPack30days();
    // A reveal of its own, because the one in `GrantPack` covers only the pack's listed items.
    RevealGifts({{"gem", ThirtyDayPack::kFirstGems}});
}

// Shared by both paid raids, which differ in the run they owe and in the method called on each
// screen.
void StartRaid(int run, void (FormDailyChallenger::*fromMenu)(), void (FormWinDailyChallenger::*fromResult)()) {
    // Noted before any screen is tried. If neither is shown, the paid run stays owed, and
    // `DailyRun::StartOrBuy` can start it later without another purchase.
    DailyRun::kOwed[run].Set(1);
    // The menu comes first, and at most one of the two screens starts the run.
    if (Home() && Home()->formDailyChallenger->IsShown()) {
        std::invoke(fromMenu, *Home()->formDailyChallenger);
    } else if (InGame() && InGame()->formWinChallenger->IsShown()) {
        std::invoke(fromResult, *InGame()->formWinChallenger);
    }
}

void Card(const Pack&) {
    if (Home()) Home()->formCardTransform->PurchaseCallBack();
}

void Subscription(const Pack&) {
    if (!Home()) return;
    Home()->formSubscription->Init();
    Home()->formSubscription->BeginEarnSubVip();
}

// Accepts an empty reference, so a shop entry that is not there is passed over.
void Hide(Ref<Object> item) {
    if (item) item->SetActive(false);
}

// The keys are the words allowed as `action` in the table of packs. Renaming one here without
// changing the table makes reading that row fail.
const std::map<std::string, void (*)(const Pack&)> kActions{
    {"HideRemoveAds", [](const Pack&) { Hide(Shop().removeadsForever); }},
    {"HideTestPack1", [](const Pack&) { Hide(Shop().testPack1); }},
    {"HideTestPack2", [](const Pack&) { Hide(Shop().testPack2); }},
    // The pack's marks give the other three fighters.
    {"FullHangar", [](const Pack&) { GrantFighter(kFighterCount - 1); }},
    {"Offer", [](const Pack&) { Shared().formOffer->UpdateShowBigOfferBtn(); }},
    {"Donate", [](const Pack&) { Shared().formDonate->BuyDonateSuccessFromVekI_Inter(); }},
    {"RaidX2",
     [](const Pack&) {
         StartRaid(DailyRun::kDoubled, &FormDailyChallenger::StartPaid1, &FormWinDailyChallenger::PaidX2);
     }},
    {"RaidX4",
     [](const Pack&) {
         StartRaid(DailyRun::kFourfold, &FormDailyChallenger::StartPaid2, &FormWinDailyChallenger::PaidX4);
     }},
    {"Skin", GrantSkin},
    {"SaleSkin", GrantSaleSkin},
    {"CloseSale", CloseSale},
    {"DoubleCoins", DoubleCoins},
    {"ThirtyDays", ThirtyDays},
    {"Card", Card},
    {"Subscription", Subscription},
};

}  // namespace

bool IsPackAction(const std::string& name) { return kActions.contains(name); }

void GrantPack(const Pack& pack, float sale) {
    // A private copy: the loop rewrites entries for the reward screen without changing the pack.
    std::vector<Gift> gifts = pack.Contents(sale);
    for (Gift& gift : gifts) {
        if (gift.key == "fighter") {
            // For this key the amount is the fighter's number, not a quantity. It is used before
            // the entry is overwritten below, where fighter 1 maps to `Fighter1` and fighter 3 to
            // the booster two places on.
            GrantFighter(gift.amount);
            // The reward screen shows a fighter as its booster, without an amount.
            gift = {kBoosterStock[int(BoosterType::Fighter1) + gift.amount - 1].Name(), 0};
        } else if (gift.amount != 0) {
            // A gift with amount 0 earns nothing but stays in the list, so it is still revealed.
            Earn_gift::Earn(gift.key, gift.amount);
        }
    }
    // Marks are flags, so granting a pack again leaves them at 1.
    for (const std::string& mark : pack.marks) StoredInt(mark).Set(1);
    // Runs after the gifts and marks are stored, so the screens it refreshes can show them. `at`
    // would throw for an unknown name, which `ReadPack` has already ruled out.
    if (!pack.action.empty()) kActions.at(pack.action)(pack);
    // `reveal` is true by default, so a pack without items needs the second test to avoid an empty
    // reward screen.
    if (pack.reveal && !gifts.empty()) RevealGifts(gifts);
}

}  // namespace hf
