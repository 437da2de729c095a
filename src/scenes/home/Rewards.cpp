/*
 * Builds the currency bar, the reward screen and the small pop-ups that thank the player or say
 * that something is lacking. Each function adds its screen, stores it in the stage's shared or
 * home set for other code to reach, and then hands the form the widgets it will change later.
 * Texts that depend on the moment start empty, and their labels are kept in the form. The pop-ups
 * share one layout, a picture over a message, and differ in their buttons.
 */
#include "engine/draw/Particles.h"
#include "meta/rewards/EffectEarnGiftStep2.h"
#include "meta/rewards/FormBuyCoinOrFree.h"
#include "meta/rewards/FormBuyGemOrNo.h"
#include "meta/rewards/FormBuySuccess.h"
#include "meta/rewards/FormEarnGift.h"
#include "meta/rewards/FormLock.h"
#include "meta/rewards/FormTitleCoinAndGem.h"
#include "meta/shop/FormFree.h"
#include "meta/shop/FormShopCoin.h"
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"

namespace hf {
namespace {

// A pop-up with a picture over a message. It returns the message's label.
Widget<Text> AddNotice(Object& body, Picture picture, const Words& message = {}) {
    // The glow and the picture have the same centre, 160 below the top, and the glow is added
    // first so that it lies behind.
    AddGlow(body, 280).Top(0, 160);
    AddIcon(body, picture, 150).Top(0, 160);
    return AddLabel(body, message, Style::Body, {500, 120}).Top(0, 308);
}

}  // namespace

void AddFormTitleCoinAndGem(Stage& stage) {
    auto& bar = AddScreen<FormTitleCoinAndGem>(stage);
    stage.shared->formTitleCoinAndGem = bar;
    // Builds one counter and returns it, so that the caller can keep its label and icon. The plus
    // button goes out through `plus`, since it is a separate widget that the bar also needs.
    const auto addCounter = [&](const char* currency, float x, int tab, Ref<Object>& plus) {
        // Top measures downward from the edge, so the sign of posDefault is turned round here.
        const auto counter = AddPriceTag(bar.object, currency, {}, 232).Top(x, -bar.posDefault);
        counter.Label().Size(146, 44).At(-2, 0);
        // The target is larger than the button's picture.
        const auto target =
            AddPictureButton(counter, {}, OP(bar, ClickCurrency, tab), {84, 84}).Pin(Anchor::kRight, -14, 0);
        AddIcon(AddPicture(target.Face(), Hued("button", Hue::Green), {54, 54}), "icons/plus", 36).At(0, 2);
        plus = target;
        return counter;
    };
    const auto coins = addCounter("gold", -136, ShopTab::kCoins, bar.imgPlusCoin);
    const auto gems = addCounter("gem", 136, ShopTab::kGems, bar.imgPlusGem);
    bar.recCoin = coins;
    bar.coin = coins.Label();
    bar.imgCoin = coins.Icon();
    bar.recGem = gems;
    bar.gem = gems.Label();
    bar.imgGem = gems.Icon();
}

void AddFormEarnGift(Stage& stage) {
    auto& form = AddScreen<FormEarnGift>(stage);
    stage.shared->formEarnGift = form;
    AddBackdrop(form);

    const auto rewards = AddNode(form.object).At(0, 60).With<PopIn>();
    form.CumAnhHieuUng = rewards;
    AddRays(rewards, 900).Tint(kGoldText.WithAlpha(0.6f));
    AddRibbon(rewards, "YouReceived", Hue::Gold).At(0, 340);
    const auto rows = AddColumn(rewards, 20);
    // The upper row holds the first two slots and the lower row the rest. Only the lower one is
    // kept in the form, as GroupImage1.
    const std::array row{AddRow(rows, 20), AddRow(rows, 14)};
    form.GroupImage1 = row[1];
    for (std::size_t i = 0; i < form.slots.size(); ++i) {
        // Slots 0 and 1 are 220 wide with figures of size 38; from slot 2 on they are 160 wide
        // with size 30, so that more fit side by side.
        const auto slot = AddRewardSlot(row[i < 2 ? 0 : 1], {}, 0, i < 2 ? 220 : 160);
        form.slots[i] = {slot, slot.Icon(), slot.Label().FontSize(i < 2 ? 38 : 30)};
    }
    form.ButTonOk = AddButton(form.object, Hue::Green, "OK", OP(form, ClickOK), {340, 104}).At(0, -330);

    // This node has the same place as the rewards but is not their child, so the orbs and the
    // flying pictures are free of the rewards' pop-in and of their being hidden.
    const auto middle = AddNode(form.object).At(0, 60);
    form.MagicChargeOrbs = AddNode(middle).Hidden();
    auto& orbs = form.MagicChargeOrbs->Add<Particles>();
    orbs.pictures = {"icons/star"};
    orbs.burst = 24;
    orbs.realTime = true;
    orbs.speed = {200, 520};
    orbs.lifetime = {0.5f, 1.f};
    orbs.size = {0.15f, 0.35f};
    orbs.spin = {-300, 300};

    auto& flight = middle.object.Add<EffectEarnGiftStep2>();
    form.effectEarnGiftStep2 = flight;
    flight.diemdau = middle;
    // The end point lies 80 below the bottom edge of the form.
    flight.diemcuoi = AddNode(form.object).Bottom(0, -80);
    // The loop variable must be a reference, since it fills the effect's own list. The icons start
    // hidden and without a picture.
    for (Ref<Image>& flyer : flight.imgGift) flyer = AddIcon(middle, {}, 90).Hidden();
}

void AddFormBuySuccess(Stage& stage) {
    auto [form, body, title, close] = AddPopup<FormBuySuccess>(stage, "ThankYou", {560, 420}, Hue::Green);
    stage.shared->formBuySuccess = form;
    form.textBuySuccess = AddNotice(body, "icons/tick");
}

void AddFormBuyGemOrNo(Stage& stage) {
    auto [form, body, title, close] = AddPopup<FormBuyGemOrNo>(stage, "NotEnoughMoney", {580, 540});
    stage.shared->formBuyGemOrNo = form;
    form.txtDix = AddNotice(body, "icons/shop");
    const auto shop =
        AddButton(body, Hue::Green, RewardPicture("gem"), {}, OP(form, OpenShopIAP), {340, 100}).Bottom(0, 96);
    // Label and icon are both kept, so the form can change what the button offers; the gem picture
    // is only what it starts with.
    form.txtButton = shop.Label();
    form.imgButon = shop.Icon();
}

void AddFormBuyCoinOrFree(Stage& stage) {
    auto [form, body, title, close] = AddPopup<FormBuyCoinOrFree>(stage, "NotEnoughMoney", {620, 540});
    stage.home->formBuyCoinOrFree = form;
    // This message is fixed, so its label is not kept, unlike in the other pop-ups.
    AddNotice(body, "icons/coins", "BuyMore3");
    AddButton(body, Hue::Green, "icons/shop", "Buy", OP(form, BuyMore), {270, 100}).Bottom(-142, 96);
    AddButton(body, Hue::Violet, "icons/video", "Free", OP(*stage.home->formFree, Open), {270, 100}).Bottom(142, 96);
}

void AddFormLock(Stage& stage) {
    auto [form, body, title, close] = AddPopup<FormLock>(stage, "NotYet", {580, 540}, Hue::Blue);
    stage.home->formLock = form;
    form.lock_text = AddNotice(body, "icons/lock");
    AddButton(body, Hue::Blue, "OK", OP(form, Close)).Bottom(0, 92);
}

}  // namespace hf
