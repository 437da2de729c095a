/*
 * Builds the shop page with its tabs for coins, packs, items and gems. AddFormShopCoin makes a
 * scroll list for each tab and lets the matching function from kTabs fill it at once, so that a
 * press merely has to switch lists. Those functions share a few kinds of card and leave references
 * in the form for the parts that change later, such as sales, countdowns and VIP badges. Pack
 * numbers tie a card's price, contents and purchase together.
 */
#include "meta/packs/ThirtyDayPack.h"
#include "meta/shop/FormRemoveAdsPopUpBig.h"
#include "meta/shop/FormShopCoin.h"
#include "scenes/Assemblies.h"
#include "scenes/shop/PackWidgets.h"
#include "services/Vek_Interface.h"
#include "services/packs/Pack.h"

namespace hf {
namespace {

constexpr Vec2 kTile{222, 336}, kTileButton{196, 80};
// Three tiles and two gaps make a full row: 3 * 222 + 2 * 12 = 690. Change one of these sizes and
// the grids no longer line up with the wide cards.
constexpr float kRowWidth = 690, kGap = 12;
constexpr int kDoubleCoinsPack = 26, kDoubleCoinsSalePack = 60, kFullHangarPack = 9;

// A pack of a currency, and the picture of its size.
struct Heap {
    int pack;
    const char* picture;
};

constexpr Heap kCoinHeaps[] = {{2, "shop/few"},    {3, "shop/heap"},  {4, "shop/pouch"}, {5, "shop/sack"},
                               {6, "shop/barrel"}, {7, "shop/chest"}, {8, "shop/vault"}};
constexpr Heap kGemHeaps[] = {{27, "shop/few.gem"},  {28, "shop/heap.gem"},   {29, "shop/pouch.gem"},
                              {30, "shop/sack.gem"}, {31, "shop/barrel.gem"}, {32, "shop/chest.gem"},
                              {33, "shop/cart.gem"}, {34, "shop/vault.gem"}};

// Takes price and purchase from the same number, so the two cannot drift apart.
Widget<Button> AddBuyButton(FormShopCoin& form, Object& card, int pack) {
    return AddButton(card, Hue::Green, PriceOf(pack), OP(form, BuyIAP, pack), kTileButton);
}

// A card with a picture and an amount, its `Label`, and room for a button below.
Widget<Image> AddTileCard(Object& grid, Picture picture, Hue hue = Hue::Indigo) {
    const auto card = AddCard(grid, kTile, hue);
    AddGlow(card, 220, kGoldText.WithAlpha(0.5f)).At(0, 58);
    AddPicture(card, picture, {176, 144}).At(0, 58);
    // Left empty here; callers reach it through the card's Label and fill it or pass it on.
    AddLabel(card, {}, Style::Figure, {200, 50}).FontSize(40).At(0, -48);
    return card;
}

FormShopCoin::CurrencyPack AddCurrencyPack(FormShopCoin& form, Object& grid, const Heap& heap) {
    const auto card = AddTileCard(grid, heap.picture);
    FormShopCoin::CurrencyPack pack;
    pack.id = heap.pack;
    // The form gets the tile's large figure under this name; no text is set for it here.
    pack.newPrice = card.Label();
    AddBuyButton(form, card, heap.pack).Bottom(0, 54);

    // The main figure stands for the first item, so a second one is shown as a small icon with its
    // amount, for example "+5". A pack with one item skips this, and a third item would not
    // appear.
    if (const std::vector<Gift>& items = Pack::Find(heap.pack)->items; items.size() > 1) {
        const auto extra = AddIcon(card, RewardPicture(items[1].key), 68).At(70, 34);
        AddLabel(extra, Plain("+" + std::to_string(items[1].amount)), Style::Value, {60, 0}).FontSize(26).At(12, -26);
    }

    // Old price, strike line and percentage hang on one hidden node, so showing that node brings
    // up the whole sale.
    const auto sale = AddNode(card).Hidden();
    pack.oldPrice = sale;
    pack.PriceDelete = AddLabel(sale, {}, Style::Value, {130, 0}).FontSize(24).At(0, -12);
    // A thin bar at the same place as the old price, tilted by 6 to strike it out.
    AddPicture(sale, {}, {96, 2.5f}).Tint(kRedText).At(0, -12).Turn(6);
    pack.salePercent = AddSticker(sale, {}, Hue::Red, 100).At(-58, 100).Label();

    // Separate from the sale node, so that either can be shown without the other.
    const auto vip = AddPicture(card, "kit/pill", {kTile.x - 4, 40}).Top(0, 20).Hidden();
    pack.vipBadge = vip;
    pack.vipPercent = AddLabel(vip, {}, Style::Value, {80, 36}).FontSize(22).At(-70, 0);
    AddLabel(vip, "VipEffect", Style::Small, {136, 36}).FontSize(22).Tint(kWhite).At(34, 0);
    return pack;
}

struct VideoTile {
    Ref<Button> button;
    Ref<Text> countdown, amount;
};

VideoTile AddVideoTile(FormShopCoin& form, Object& grid, const char* currency, int reward) {
    const auto card = AddTileCard(grid, RewardPicture(currency), Hue::Blue);
    const auto amount = card.Label();
    const auto button = AddVideoButton(card, reward, "LadderWatch", kTileButton).Bottom(0, 54);
    // The coin tab is filled before the gem tab, so the coin tile's mark comes first in SymbolAds.
    form.SymbolAds.push_back(AddSticker(card, "HouseAdMark", Hue::Violet, 80).At(-64, 136));
    // The countdown lies over the tile's picture, at the same height of 58, not above the button
    // as AddCountdown would put it.
    return {button, AddLabel(card, {}, Style::Value, {200, 0}).At(0, 58), amount};
}

// A wide card for a pack that is bought once. Its `Label` tells what it brings.
Widget<Image> AddBanner(FormShopCoin& form, Object& list, int pack, Picture picture, const Words& name,
                        const Words& about) {
    const auto card = AddCard(list, {kRowWidth, 204}, Hue::Violet);
    AddIcon(card, picture, 164).At(-248, 4).With<Rock>(3.f);
    // The columns are fitted to the 690 of the card: the icon ends at -166, this text runs from
    // -153 to 117 and the button starts at 132.
    AddLabel(card, about, Style::Body, {270, 116}).FontSize(26).AlignLeft().At(-18, -26);
    AddLabel(card, name, Style::Heading, {480, 0}).Tint(kGoldText).AlignLeft().At(87, 62);
    AddBuyButton(form, card, pack).At(230, -40);
    return card;
}

// A wide card with a pack's name, its price and what it holds.
Widget<Image> AddBundle(FormShopCoin& form, Object& list, int pack, const std::vector<Gift>& gifts, Hue hue) {
    // The gifts are passed in, so a card may show something other than the pack's own items.
    const auto card = AddCard(list, {kRowWidth, 256}, hue);
    AddLabel(card, "Pack" + std::to_string(pack), Style::Heading, {430, 0}).AlignLeft().At(-106, 76);
    AddBuyButton(form, card, pack).At(230, 74);
    // They stand in a single row: four wells of 122 with gaps of 10 take 518, and five take 650 of
    // the card's 690.
    AddGifts(card, gifts, 122).At(0, -42);
    return card;
}

Widget<Image> AddBundle(FormShopCoin& form, Object& list, int pack, Hue hue = Hue::Indigo) {
    return AddBundle(form, list, pack, Pack::Find(pack)->items, hue);
}

void AddCoinTab(FormShopCoin& form, Object& list) {
    form.X2Btn = AddBanner(form, list, kDoubleCoinsPack, "shop/double", "X2Coin", "X2CoinInfo");
    // The sale has its own pack and banner. It starts hidden, with the ordinary banner in view,
    // and the form holds both so that they can be exchanged.
    const auto sale = AddBanner(form, list, kDoubleCoinsSalePack, "shop/double", "X2Coin", "X2CoinInfo").Hidden();
    AddSticker(sale, "SuPerSale", Hue::Red, 170).At(-252, 78);
    form.SaleX2 = sale;
    form.TextTimeLeftSaleX2Coin = AddLabel(sale, {}, Style::Value, {210, 36}).FontSize(24).At(230, 18);

    const auto grid = AddGrid(list, 3, kGap);
    const VideoTile video = AddVideoTile(form, grid, "gold", VideoReward::kShopCoins);
    form.FreeBtnShop = video.button;
    form.timeFreeBtnShop = video.countdown;
    form.ShowCoinShop = video.amount;
    // Keeps the order of kCoinHeaps, in the grid as in coinPacks. With the video tile in front
    // there are eight tiles, in rows of 3, 3 and 2.
    for (const Heap& heap : kCoinHeaps) form.coinPacks.push_back(AddCurrencyPack(form, grid, heap));
}

void AddPackTab(FormShopCoin& form, Object& list) {
    form.removeadsForever =
        AddBanner(form, list, FormRemoveAdsPopUpBig::kPack, "shop/no_ads", "RemoveAdsForever", "RemoveAdsInfo");
    // Listed by hand in place of the pack's items; the numbers 3 to 6 are fighter records, not
    // amounts.
    const std::vector<Gift> fighters{{"fighter", 3}, {"fighter", 4}, {"fighter", 5}, {"fighter", 6}};
    form.pack4maybay = AddBundle(form, list, kFullHangarPack, fighters, Hue::Blue);
    for (const int pack : {43, 12, 42, 11}) AddBundle(form, list, pack);
}

void AddItemTab(FormShopCoin& form, Object& list) {
    const auto grid = AddGrid(list, 3, kGap);
    // The order of these numbers is the order on the page.
    for (const int pack : {50, 49, 46, 47, 48, 21, 22, 23, 24, 25}) {
        // `front` needs at least one item in the pack, and the tile shows that first one alone.
        const Gift& booster = Pack::Find(pack)->items.front();
        const auto card = AddTileCard(grid, RewardPicture(booster.key));
        card.Label()->text = "x" + std::to_string(booster.amount);
        // The text key is made from the reward's key, so a new booster also needs a text named
        // "Shop" plus its key.
        AddLabel(card, "Shop" + booster.key, Style::Caption, {204, 0}).FontSize(24).Top(0, 28);
        AddBuyButton(form, card, pack).Bottom(0, 54);
    }
    // These two bundles are kept in the form, unlike those added by the loop below.
    form.testPack2 = AddBundle(form, list, 13, Hue::Blue);
    form.testPack1 = AddBundle(form, list, 14, Hue::Blue);
    for (const int pack : {44, 15, 45, 16, 41, 10}) AddBundle(form, list, pack);
}

void AddGemTab(FormShopCoin& form, Object& list) {
    form.Item30day =
        AddBanner(form, list, ThirtyDayPack::kPack, "shop/thirty_days", "ThirtyDaysTitle", "ThirtyDaysInfo");

    const auto grid = AddGrid(list, 3, kGap);
    const VideoTile video = AddVideoTile(form, grid, "gem", VideoReward::kShopGems);
    form.GemCoin = video.button;
    form.timeGemCoin = video.countdown;
    form.ShowGemShop = video.amount;
    // Eight heaps after the video tile make nine tiles, which fill three rows exactly.
    for (const Heap& heap : kGemHeaps) form.gemPacks.push_back(AddCurrencyPack(form, grid, heap));
}

// Pairs a tab's name with the function that fills its list. The order in kTabs must follow
// ShopTab, as the page looks entries up by that index.
struct TabPlan {
    const char* name;
    void (*fill)(FormShopCoin&, Object&);
};

// By `ShopTab`.
constexpr TabPlan kTabs[] = {
    {"CoinBtn", AddCoinTab}, {"PackBtn", AddPackTab}, {"ItemBtn", AddItemTab}, {"GemBtn", AddGemTab}};

}  // namespace

void AddFormShopCoin(Stage& stage) {
    auto [form, body, title, close] = AddPage<FormShopCoin>(stage, "TitleShop");
    stage.shared->formShopCoin = form;

    const auto strip = AddRow(body, 8).Top(0, 54);
    for (int i = 0; i < ShopTab::kCount; ++i) {
        // The press passes the tab's index, the same one under which its mark and list are stored
        // below.
        const auto tab = AddTab(strip, kTabs[i].name, OP(form, Press_three_btn, i), {168, 84});
        const auto list = AddScrollList(body, {}, Layout::kColumn, kGap).Fill(0, 104, 0, 72);
        kTabs[i].fill(form, list.Content());
        // Mark and list are switched by the same test, so the page opens with the coin tab both
        // marked and shown.
        form.BtnImage[i] = tab.Mark().object.SetActive(i == ShopTab::kCoins);
        form.threeGroupCoinShop[i] = list.object.SetActive(i == ShopTab::kCoins);
    }
    AddNoChargeNote(body, 690).Tint(kSkyText).Bottom(0, 36);
}

}  // namespace hf
