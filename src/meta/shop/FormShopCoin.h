#pragma once

#include <array>

#include "core/screens/FormBase.h"
#include "core/state/StoredKey.h"

namespace hf {

class Button;
class Text;

// The shop's tabs, for `Press_three_btn`.
namespace ShopTab {
inline constexpr int kCoins = 0, kPacks = 1, kItems = 2, kGems = 3, kCount = 4;
}  // namespace ShopTab

// The shop. What it shows is worked out when it first opens, and afterwards only when a grant or a screen asks.
class FormShopCoin : public FormBase {
public:
    // There once double coins are owned for good.
    static constexpr StoredInt kDoubleCoins{"x2coin"};
    // What an owner of double coins is paid on top of a reward: as much again.
    static int DoubleOwed(int reward) { return kDoubleCoins.Exists() ? reward : 0; }

    // A pack of coins or gems, whose amount grows with the VIP level and, for coins, in a sale.
    struct CurrencyPack {
        int id = 0;
        Ref<Text> newPrice;
        // Shown in a sale: the former amount crossed out, and the percentage added.
        Ref<Object> oldPrice;
        Ref<Text> PriceDelete, salePercent;
        Ref<Object> vipBadge;
        Ref<Text> vipPercent;
    };

    // The contents of each tab, and the mark of the chosen one.
    std::array<Ref<Object>, ShopTab::kCount> threeGroupCoinShop, BtnImage;
    std::vector<CurrencyPack> coinPacks, gemPacks;

    // The items that go once they are bought: double coins at the full price and on sale, no ads, the 30-day pack, all
    // four fighters, and the two packs of test flights.
    Ref<Object> X2Btn, SaleX2, removeadsForever, Item30day, pack4maybay, testPack1, testPack2;
    Ref<Text> TextTimeLeftSaleX2Coin;
    // Shown while there are ads.
    std::vector<Ref<Object>> SymbolAds;

    // The videos for coins and for gems: their buttons, countdowns and amounts.
    Ref<Button> FreeBtnShop, GemCoin;
    Ref<Text> timeFreeBtnShop, timeGemCoin;
    Ref<Text> ShowCoinShop, ShowGemShop;

    void Open() override;
    void Close() override;
    // Hold what lies below the shop, the home menu or the revive countdown, and let it go on.
    void Enable();
    void Disable();

    // Selects a `ShopTab`.
    void Press_three_btn(int a);
    void BuyIAP(int no);
    // Shows or hides the cover of a purchase in progress.
    void OpenLoadIAP(bool isTrue);

    // Writes the amounts, with the sale and the VIP bonuses.
    void SetupPrice();
    // Each of these hides its item once the player has it.
    void DisablePack();
    void UpdateBuyX2CoinForever();
    void UpdateRemoveAdsForever();
    void UpdateBuyPack30days();

private:
    void SetUpItems();
    // Brings back the screens that the shop was opened from.
    void Dong();

    bool fistTimeOpen = false;
    // The shop was opened over the fighter screen, and hid it.
    bool hidFighterScreen = false;
};

}  // namespace hf
