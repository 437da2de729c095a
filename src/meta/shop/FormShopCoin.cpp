/*
 * Runs the shop: its three tabs, the amounts in its packs, and the handover to and from the
 * screens beneath it. The items are set up on the first opening only; afterwards SetupPrice and
 * the Update methods must be called for a change to show. Opening hides the home menu, holds the
 * revive countdown and drives the shop's timers, and closing reverses this in a fixed order. The
 * tab buttons may hide the fighter screen, which hidFighterScreen remembers until Dong brings it
 * back.
 */
#include "meta/shop/FormShopCoin.h"

#include <fmt/format.h>

#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/screens/ManagerUIIngame.h"
#include "core/screens/Panels.h"
#include "core/screens/Shown.h"
#include "core/sound/SoundAndMusicController.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/util/Numbers.h"
#include "engine/ui/Text.h"
#include "meta/cards/FormTranformer.h"
#include "meta/fighters/FighterRules.h"
#include "meta/fighters/FormFighter.h"
#include "meta/home/FormMenuHome.h"
#include "meta/packs/FormEarnGiftEachDay.h"
#include "meta/packs/ManagePackCountDownTime.h"
#include "meta/packs/ThirtyDayPack.h"
#include "meta/rewards/FormBuyGemOrNo.h"
#include "meta/rewards/FormTitleCoinAndGem.h"
#include "meta/shop/FormRemoveAdsPopUpBig.h"
#include "meta/skins/FormSkin.h"
#include "meta/vip/VipStatic.h"
#include "services/Vek_Interface.h"
#include "services/ads/Vek_Ad.h"
#include "services/packs/Pack.h"
#include "services/remote/RemoteSetting.h"
#include "services/screens/FormSubscription.h"
#include "session/Done_GameController.h"
#include "session/hud/FormSaveMe.h"
#include "session/results/FormWinCampaign.h"

namespace hf {
namespace {

constexpr StoredInt kTestPack1Bought{"testpack1"}, kTestPack2Bought{"testpack2"};
// Fighters below this index don't count towards hiding the fighter pack.
constexpr int kFirstFighterForSale = 3;

void DriveCountdowns(bool driven) {
    ManagePackCountDownTime& timers = Timers();
    timers.isSettimeFreeBtnShop = timers.isSettimeGemCoin = timers.isSetTimeLeftSaleX2Coin = driven;
}

// Asks the grant itself, so that the two can't disagree.
int AmountOf(const FormShopCoin::CurrencyPack& pack, float sale) {
    return Pack::Find(pack.id)->Contents(sale).front().amount;
}

void ShowVipBonus(const FormShopCoin::CurrencyPack& pack, int benefit) {
    const float factor = VipStatic::BenefitFloat(benefit);
    pack.vipBadge->SetActive(factor != 1.f);
    // Rounded because the float product can fall just short: a factor of 1.15 gives about
    // 14.999998, which must read +15%, not +14%.
    pack.vipPercent->text = fmt::format("<color=yellow> +{}%</color> ", RoundToInt((factor - 1.f) * 100.f));
}

}  // namespace

void FormShopCoin::Open() {
    CurrencyBar()->Open();
    FormBase::OnCreate();
    // The exchange sets the flag as it tests it, so the items are set up once.
    if (!std::exchange(fistTimeOpen, true)) SetUpItems();
    FormBase::Open();
    Enable();
    DriveCountdowns(true);
}

void FormShopCoin::Close() {
    FormBase::Close();
    // The order matters. Choosing the tab can hide the fighter screen, so Dong must follow to show
    // it again, and Disable must come after Dong, because it looks at the fighter screen to decide
    // whether the home menu stays hidden. The shop itself closes first, so that a prompt closed by
    // Dong no longer finds it up.
    Press_three_btn(ShopTab::kCoins);
    Dong();
    controller->ShowAdsOnBack();
    Disable();
    DriveCountdowns(false);

    const auto session = ManagerUIIngame::current;
    if (session && session->formSaveMe->isShowAgain) {
        session->formSaveMe->Open();
        controller->CountTimeSaveMe();
    }
}

void FormShopCoin::Enable() {
    if (ManagerUIHome::current) ManagerUIHome::current->formMenuHome->object.SetActive(false);
    controller->countingTimeLost = false;
}

void FormShopCoin::Disable() {
    if (controller->isShowingSaveMe) controller->CountTimeLost2();
    const auto home = ManagerUIHome::current;
    if (!home) return;
    // These screens cover the home menu, so it is kept hidden beneath them. With the skin screen
    // shown the menu is left as it is, and in all other cases it returns.
    if (home->formFighter->IsShown() || home->formTransformer->IsShown() || home->formSubscription->IsShown() ||
        home->formEarnGiftEachDay->IsShown()) {
        home->formMenuHome->object.SetActive(false);
    } else if (!home->formSkin->IsShown()) {
        home->formMenuHome->object.SetActive(true);
    }
}

void FormShopCoin::Press_three_btn(int a) {
    Sounds().PlaySound(Sfx::kClick);
    ShowOnly(threeGroupCoinShop, a);
    ShowOnly(BtnImage, a);
    const auto home = ManagerUIHome::current;
    if (home && home->formFighter->IsShown()) {
        home->formFighter->object.SetActive(false);
        // Only ever set here: a second tab press finds the fighter screen already hidden and must
        // not forget that it has to come back.
        hidFighterScreen = true;
    }
}

void FormShopCoin::BuyIAP(int no) { Vek_Interface::Current->PurchaseItem(no); }

void FormShopCoin::OpenLoadIAP(bool isTrue) { ManageUIAllScene::current->panelLoadingBuyIap->object.SetActive(isTrue); }

void FormShopCoin::SetupPrice() {
    const RemoteSetting& remote = *RemoteSetting::current;
    ShowCoinShop->text = std::to_string(remote.NumberReward_ReceivedCoins_ShopCoins);
    ShowGemShop->text = fmt::format("+{}", remote.NumberReward_ReceivedGems_ShopGems);

    const bool onSale = Vek_Interface::Current->SaleState;
    // Zero when no sale runs, whatever propo_sale holds, so the amounts below come without a sale
    // bonus.
    const float sale = onSale ? Vek_Interface::Current->propo_sale : 0.f;
    for (const CurrencyPack& pack : coinPacks) {
        // The labels named after prices hold amounts of currency: newPrice what the grant gives
        // now, PriceDelete the pack's plain amount, shown for comparison during a sale.
        pack.newPrice->text = Grouped(AmountOf(pack, sale));
        pack.oldPrice->SetActive(onSale);
        pack.PriceDelete->text = Grouped(Pack::Find(pack.id)->items.front().amount);
        pack.salePercent->text = fmt::format("+{}%", DecimalText(sale));
        ShowVipBonus(pack, VipBenefit::kCoins);
    }
    for (const CurrencyPack& pack : gemPacks) {
        pack.newPrice->text = std::to_string(AmountOf(pack, sale));
        ShowVipBonus(pack, VipBenefit::kGems);
    }
    if (const auto home = ManagerUIHome::current) {
        SetShown(home->formMenuHome->SALE, onSale);
        if (onSale && home->formMenuHome->percent) home->formMenuHome->percent->text = DecimalText(sale);
    }
}

void FormShopCoin::DisablePack() {
    for (int fighter = kFirstFighterForSale; fighter < kFighterCount; ++fighter) {
        // One missing fighter is enough to leave the pack on offer; it is hidden only when all
        // from index 3 up are owned.
        if (!OwnsFighter(fighter)) return;
    }
    pack4maybay->SetActive(false);
}

void FormShopCoin::UpdateBuyX2CoinForever() {
    X2Btn->SetActive(!kDoubleCoins.Exists());
    // The sale mark is only ever hidden here, so before the purchase its state is left alone.
    if (kDoubleCoins.Exists()) SaleX2->SetActive(false);
}

void FormShopCoin::UpdateRemoveAdsForever() {
    // As the ads see it: they are gone only for 1.
    const bool hasAds = !AdsRemovedForever();
    removeadsForever->SetActive(hasAds);
    for (const auto& mark : SymbolAds) mark->SetActive(hasAds);

    const auto session = ManagerUIIngame::current;
    if (!session) return;
    SetShown(session->formWinCampaign->SymbolAds, hasAds);
    const auto popup = ManageUIAllScene::current->formRemoveAdsPopUpBig;
    // Other code must test this pointer before use, as FormEarnGift::End does. Outside a session
    // the method has returned by now and the pop-up stays.
    if (!hasAds && popup) popup->object.Destroy();
}

// Goes by the value, not by the key's existence: anything but 1 leaves the item on sale.
void FormShopCoin::UpdateBuyPack30days() { Item30day->SetActive(ThirtyDayPack::kOwned.Get() != 1); }

void FormShopCoin::SetUpItems() {
    DisablePack();
    UpdateBuyX2CoinForever();
    UpdateRemoveAdsForever();
    UpdateBuyPack30days();
    // For the test packs it is the key's existence that counts, whatever its value.
    testPack1->SetActive(!kTestPack1Bought.Exists());
    testPack2->SetActive(!kTestPack2Bought.Exists());
    SetupPrice();
}

void FormShopCoin::Dong() {
    // Opening the bar again rereads the totals, so what was bought shows up at once.
    if (CurrencyBar()->isOpen) CurrencyBar()->Open();
    FormBuyGemOrNo& prompt = *ManageUIAllScene::current->formBuyGemOrNo;
    if (prompt.IsShown()) prompt.Close();
    // Cleared as it is read, so the fighter screen is brought back only if a tab press hid it
    // since the last time.
    if (std::exchange(hidFighterScreen, false)) ManagerUIHome::current->formFighter->object.SetActive(true);
}

}  // namespace hf
