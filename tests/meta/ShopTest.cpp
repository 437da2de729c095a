/*
 * Checks what the shop, the offers, the thirty-day pack, the fighter sale, the wheel and the VIP
 * levels grant and show. Most tests enter a scene, set remote or sale values on the current
 * singletons, open a form and then read its texts or the stored balances. Time is moved by
 * Clock::Advance, and Engine::Step or Engine::Run lets the screens follow it. Values set in the
 * Store outlast a scene, which the tests use by entering home a second time.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/state/Timestamp.h"
#include "core/texts/LanguageSheet.h"
#include "core/util/Numbers.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/packs/FighterSale.h"
#include "meta/packs/ManagePackCountDownTime.h"
#include "meta/packs/ThirtyDayPack.h"
#include "meta/shop/FormDonate.h"
#include "meta/shop/FormOffer.h"
#include "meta/shop/FormRemoveAdsPopUpBig.h"
#include "meta/shop/FormShopCoin.h"
#include "meta/vip/VipStatic.h"
#include "meta/wheel/WheelPrizes.h"
#include "services/Vek_Interface.h"
#include "services/remote/RemoteSetting.h"
#include "support/GameTest.h"

namespace hf {
namespace {

using namespace std::chrono_literals;
using namespace ClassPlayerPreft;

// Tests that need their own remote values assign them after Enter, because the copy made while it
// runs could otherwise replace them.
class ShopTest : public GameTest {
protected:
    // At home, once the remote settings have been copied.
    static void Enter() {
        EnterHome();
        Engine::Run(1.5f);
    }
    // Looks the form up on each call, so that after another Enter it is the form of the new scene.
    static FormShopCoin& Shop() { return *ManageUIAllScene::current->formShopCoin; }
};

TEST_F(ShopTest, EveryCurrencyPackGrantsWhatItShowsInASaleAndWithAVipBonus) {
    currentVip.Set(4);
    Enter();
    // The sale has to be set before Open, where the prices are filled in. With 25 percent the
    // first coin pack goes from 2,500 to 2,500 * 1.25 = 3,750, and the old amount stays visible as
    // the deleted one.
    Vek_Interface::Current->SaleState = true;
    Vek_Interface::Current->propo_sale = 25.f;
    Shop().Open();
    EXPECT_EQ(Shop().coinPacks[0].newPrice->text, "3,750");
    EXPECT_EQ(Shop().coinPacks[0].PriceDelete->text, "2,500");
    EXPECT_EQ(Shop().coinPacks[0].salePercent->text, "+25%");
    EXPECT_EQ(WithoutTags(Shop().gemPacks[0].vipPercent->text), " +10% ");

    for (const auto& pack : Shop().coinPacks) {
        // Emptying the balance before each purchase makes it equal to this pack's grant. Coins are
        // shown with commas, hence Grouped, while gems are shown as plain digits.
        gold.Set(0);
        Shop().BuyIAP(pack.id);
        EXPECT_EQ(Grouped(gold.Get()), pack.newPrice->text);
    }
    for (const auto& pack : Shop().gemPacks) {
        gem.Set(0);
        Shop().BuyIAP(pack.id);
        EXPECT_EQ(std::to_string(gem.Get()), pack.newPrice->text);
    }
}

TEST_F(ShopTest, WhatIsBoughtOnceIsGoneAtOnceAndInLaterScenes) {
    // Pairs the number of a purchase with the form's member for its item. Pointers to members are
    // used because the form itself is a different one after the second Enter.
    const std::pair<int, Ref<Object> FormShopCoin::*> items[] = {
        {1, &FormShopCoin::removeadsForever}, {9, &FormShopCoin::pack4maybay}, {13, &FormShopCoin::testPack2},
        {14, &FormShopCoin::testPack1},       {26, &FormShopCoin::X2Btn},      {40, &FormShopCoin::Item30day},
    };
    Enter();
    Shop().Open();
    for (const auto& [pack, item] : items) {
        EXPECT_TRUE((Shop().*item)->IsActive()) << pack;
        Shop().BuyIAP(pack);
        EXPECT_FALSE((Shop().*item)->IsActive()) << pack;
    }
    // A fresh scene has only the stored purchases to go by, so this part fails if an item was
    // merely hidden in the first scene.
    Enter();
    Shop().Open();
    for (const auto& [pack, item] : items) EXPECT_FALSE((Shop().*item)->IsActive()) << pack;
}

// The shop and the ads agree that only 1 means the ads are gone, so the offer to remove them is still there to show.
TEST_F(ShopTest, AnOddStoredValueForTheRemovedAdsKeepsTheOfferToRemoveThem) {
    removeAdsForever.Set(2);
    EnterGameplay();
    Shop().UpdateRemoveAdsForever();
    Engine::Step();
    ASSERT_TRUE(ManageUIAllScene::current->formRemoveAdsPopUpBig);
    EXPECT_TRUE(Shop().removeadsForever->IsActive());
    ManageUIAllScene::current->formRemoveAdsPopUpBig->IntroduceRemoveAds();
    EXPECT_TRUE(ManageUIAllScene::current->formRemoveAdsPopUpBig->isOpened);
}

TEST_F(ShopTest, AVideosCoolDownFollowsTheUserClassAndOutlastsTheScene) {
    Enter();
    RemoteSetting& remote = *RemoteSetting::current;
    remote.Minutes_NewUser_RewardShop_Coins = 90;
    remote.Minutes_PaidUser_RewardShop_Coins = 1500;
    remote.Minutes_FreeUser_RewardShop_Coins = 5;
    // Starts the cool-down as a watched video does and returns the time left on the button. The
    // one millisecond takes it below the full minute: 90 minutes show as 01:29:59.
    const auto shownAfterAVideo = [] {
        Timers().Click();
        Clock::Advance(1ms);
        Shop().Open();
        Engine::Step();
        return Shop().timeFreeBtnShop->text;
    };
    EXPECT_EQ(shownAfterAVideo(), "01:29:59");
    Store::SetInt("PaidUser", 1);
    // 1500 minutes are 25 hours. After the first millisecond 24:59:59 is left, and the hours shown
    // start again at 24, which gives 00:59:59.
    EXPECT_EQ(shownAfterAVideo(), "00:59:59");
    Store::Delete("PaidUser");
    EnterHome();  // The second start makes a free user.
    EXPECT_EQ(shownAfterAVideo(), "00:04:59");

    EnterHome();
    Shop().Open();
    Engine::Step();
    EXPECT_FALSE(Shop().FreeBtnShop->interactable);
    // Together with the millisecond above this is past the end of the 5 minutes, so the button
    // works again and its time is blank.
    Clock::Advance(5min);
    Engine::Step();
    EXPECT_TRUE(Shop().FreeBtnShop->interactable);
    EXPECT_EQ(Shop().timeFreeBtnShop->text, "");
}

TEST_F(ShopTest, TheSaleOfDoubleCoinsStartsOverWhenItRunsOut) {
    Enter();
    RemoteSetting::current->Minutes_TimeSaleX2CoinForever = 30;
    Shop().Open();
    for (int window = 0; window < 2; ++window) {
        Engine::Step();
        // 30 minutes less 10 minutes and a millisecond leave 19:59 and a fraction, which is cut
        // off.
        Clock::Advance(10min + 1ms);
        Engine::Step();
        EXPECT_EQ(Shop().TextTimeLeftSaleX2Coin->text, "Time left: 19:59");
        EXPECT_TRUE(Shop().SaleX2->IsActive() && !Shop().X2Btn->IsActive());
        // Now 30 minutes and one millisecond have passed, so the first Step of the next round
        // finds the sale over and starts a new one of full length. The second round must therefore
        // show the same time.
        Clock::Advance(20min);
    }
}

TEST_F(ShopTest, OnlyOpenOffersHaveTabsAndQuickTapsLeaveOnePanel) {
    StartOffer.Set(1);
    Store::SetInt("countDie", 6);
    Enter();
    FormOffer& offers = *ManageUIAllScene::current->formOffer;
    // Gives one mark for each tab in order, x where the chosen part is visible: "-xx" means that
    // the first tab is closed and the other two are open. The half second lets a change of panel
    // finish first.
    const auto shown = [&](Ref<Object> FormOffer::Tab::*part) {
        Engine::Run(0.5f);
        std::string marks;
        for (const auto& tab : offers.tabs) marks += (tab.*part)->IsActiveInHierarchy() ? 'x' : '-';
        return marks;
    };
    offers.OpenEachOffer();
    EXPECT_EQ(shown(&FormOffer::Tab::button), "-xx");
    EXPECT_EQ(shown(&FormOffer::Tab::panel), "-x-");
    // No frame passes between the two calls, as with two quick taps. Only the panel asked for last
    // may remain.
    offers.ShowEachOffer(1);
    offers.ShowEachOffer(2);
    EXPECT_EQ(shown(&FormOffer::Tab::panel), "--x");

    ASSERT_TRUE(Press("FormOffer.PurchaseItem:37"));
    EXPECT_FALSE(offers.IsShown());
    // Buying the item closes the form, and on the next opening its tab, the third, is gone.
    offers.OpenEachOffer();
    EXPECT_EQ(shown(&FormOffer::Tab::button), "-x-");
}

TEST_F(ShopTest, EachOfTheNineLanguagesHasItsOwnThanksForADonation) {
    std::set<std::string> thanks;
    // Ten codes must give nine different texts, so exactly two of the codes share one.
    for (const char* language : {"en", "fr", "de", "it", "ja", "ko", "pt", "es", "vi", "nl"}) {
        thanks.insert(LanguageSheet::Load(FormDonate::SheetFor(language))["SuccessDonate"]);
    }
    EXPECT_EQ(thanks.size(), 9u);
}

TEST_F(ShopTest, TheThirtyDayPackPaysEachDateOnceAndEndsOnlyAfterTheLast) {
    Enter();
    gem.Set(0);
    // Buying twice pays the 150 gems once.
    Timers().MuaThanhCong();
    Timers().MuaThanhCong();
    for (int day = 0; day < 30; ++day) {
        // The second claim on a date pays nothing. Each date adds 25, so the thirtieth brings the
        // total to 150 + 25 * 30 = 900.
        Timers().NhanQua();
        Timers().NhanQua();
        ASSERT_EQ(gem.Get(), 150 + 25 * (day + 1));
        Clock::Advance(24h);
    }
    // The pack is still owned a day after its last payment. The next claim pays nothing more but
    // removes the pack and the marks of its claimed days.
    EXPECT_TRUE(ThirtyDayPack::kOwned.Exists());
    Timers().NhanQua();
    EXPECT_EQ(gem.Get(), 900);
    EXPECT_FALSE(ThirtyDayPack::kOwned.Exists() || ThirtyDayPack::IsClaimed(29));
}

TEST_F(ShopTest, TheFighterSaleMovesOnOnceADateAndOffersWhatThePlayerLacks) {
    kFighterOwned[4].Set(1);
    kFighterOwned[5].Set(1);
    std::vector<int> slots;
    for (int day = 0; day < 5; ++day) {
        EXPECT_TRUE(FighterSale::CountCheck());
        EXPECT_FALSE(FighterSale::CountCheck());
        EXPECT_EQ(CountTimeOnDayShowSaleFighter.Get(), 1);
        // -1 stands for a date without an offer.
        slots.push_back(FighterSale::SlotOn(countDaySetSaleFighter.Get()).value_or(-1));
        // Three days pass between visits, yet the sale moves on by one step, since it counts the
        // dates on which it was checked.
        Clock::Advance(72h);
    }
    EXPECT_THAT(slots, testing::ElementsAre(0, 5, -1, 3, 0));
}

TEST_F(ShopTest, TheWheelDrawsByItsWeightsAndPaysADrawOnce) {
    const auto& slices = WheelPrizes::Slices();
    std::vector<int> hits(slices.size());
    for (int i = 0; i < 20000; ++i) ++hits.at(WheelPrizes::Draw());
    // 20000 draws divided by 200 give percent, so a slice of weight 20 needs about 4000 hits. One
    // percentage point either way is allowed.
    for (std::size_t i = 0; i < slices.size(); ++i) EXPECT_NEAR(hits[i] / 200.0, slices[i].weight, 1.0) << i;

    // Drawing pays nothing by itself. After 20001 draws and one successful PayOut the Store holds
    // a single prize, the one drawn last.
    const Gift prize = slices[WheelPrizes::Draw()].prize;
    EXPECT_TRUE(WheelPrizes::PayOut());
    EXPECT_FALSE(WheelPrizes::PayOut());
    EXPECT_EQ(Store::GetInt(prize.key), prize.amount);
}

TEST_F(ShopTest, ClaimingEveryVipLevelAddsUpToTheWholeTable) {
    VipStatic::TotalSpin.Set(1);
    for (const int points : {1, 5, 10, 20, 50, 100, 150, 200, 300, 500}) {
        // Half a point short must not be enough, and the exact number must be. Each level is
        // claimed before the next round, or the check half a point below would still find the old
        // level waiting.
        VipStatic::VipPoint.Set(float(points) - 0.5f);
        EXPECT_FALSE(VipStatic::IsIntroduce()) << points;
        VipStatic::VipPoint.Set(float(points));
        EXPECT_TRUE(VipStatic::IsIntroduce()) << points;
        VipStatic::ClaimNextLevel();
    }
    // TotalSpin began at 1 and ends at 3, so the levels give two spins, the same two that
    // CurrentSpin holds.
    const std::pair<const char*, int> totals[] = {
        {"currentVip", 10},  {"gem", 44},           {"gold", 2000},   {"Present1", 5},
        {"CountEpicBox", 4}, {"CountUniqueBox", 3}, {"TotalSpin", 3}, {"CurrentSpin", 2},
    };
    for (const auto& [key, total] : totals) EXPECT_EQ(Store::GetInt(key), total) << key;
    EXPECT_EQ(VipStatic::BenefitFloat(6), 1.2f);
    EXPECT_EQ(VipStatic::BenefitInt(8), 4);
}

}  // namespace

}  // namespace hf
