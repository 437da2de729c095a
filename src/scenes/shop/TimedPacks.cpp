/*
 * Creates the keeper of the pack timers and three pop-ups: free rewards for videos, the fighter
 * sale and the thirty-day pack. AddManagePackCountDownTime has to run before
 * AddFormEarnGiftEachDay, which binds its claim button straight to the keeper. Where a pop-up has
 * several states, they are built together as nodes, some of them hidden, and the form receives
 * references to switch them.
 */
#include "meta/packs/FighterSale.h"
#include "meta/packs/FormEarnGiftEachDay.h"
#include "meta/packs/FormSaleFighter.h"
#include "meta/packs/ManagePackCountDownTime.h"
#include "meta/packs/ThirtyDayPack.h"
#include "meta/shop/FormFree.h"
#include "meta/skins/Skin.h"
#include "platform/Settings.h"
#include "scenes/Assemblies.h"
#include "scenes/shop/PackWidgets.h"
#include "services/Vek_Interface.h"
#include "services/promotion/FB_Controller.h"
#include "session/fighter/FighterData.h"

// The timer keeper, and the pop-ups that run on its timers.
namespace hf {
namespace {

struct FreeCard {
    Ref<Button> button;
    Ref<Text> countdown, amount;
};

// Returns the parts that the form has to update; the card itself needs no further handling.
FreeCard AddFreeCard(Object& row, Picture picture, int reward) {
    const auto card = AddWell(row, {276, 430});
    AddGlow(card, 270).At(0, 100);
    AddIcon(card, picture, 210).At(0, 100).With<Bob>(5.f);
    const auto amount = AddLabel(card, {}, Style::Figure, {250, 0}).At(0, -34);
    const auto button = AddVideoButton(card, reward, "LadderWatch", {240, 92}).At(0, -152);
    // Relies on the button being placed already: at y = -152 and 92 high, it puts the countdown at
    // -152 + 46 + 16 = -90, below the amount at -34.
    return {button, AddCountdown(button), amount};
}

// Makes the hidden panel for one slot of the sale. The slot names two packs: fullPack supplies the
// price to strike out, pack the one that is really bought.
Widget<> AddSaleSlot(FormSaleFighter& form, Object& body, const FighterSale::Slot& slot) {
    const InfoFighter& fighter = FighterData::Records().at(slot.fighter);
    const auto panel = AddNode(body).Hidden();
    // With isSkin set, the portrait is asked for in its skin, in keeping with the caption and the
    // trial below.
    AddShowpiece(panel, fighter.Portrait(slot.isSkin), 300).At(0, 170);
    AddSticker(panel, "SaleHalfPrice", Hue::Red, 140).At(200, 290).Scale(1.2f).With<Pulse>();
    AddLabel(panel, Plain(fighter.name), Style::Title).Tint(kGoldText).At(0, -24);
    AddLabel(panel, slot.isSkin ? "SaleOfSkin" : "SaleOfFighter", Style::Body, {580, 0}).At(0, -80);

    const auto before = AddLabel(panel, PriceOf(slot.fullPack), Style::Value, {200, 0}).At(146, -204);
    // The strike is a child of the old price, so it follows if that label is moved.
    AddPicture(before, {}, {112, 5}).Tint(kRedText).Turn(8);
    // Either trial gets the fighter's number; the flag decides whether it is flown with the skin.
    const Handler test =
        slot.isSkin ? OP(form, TestFighterHasSkin, slot.fighter) : OP(form, TestFighterSaleNoSkin, slot.fighter);
    // Two buttons of 272 centred at -146 and 146 leave 20 between them, and the old price stands
    // right above the one that buys.
    AddButton(panel, Hue::Blue, "TestSkin", test, {272, 100}).At(-146, -280);
    AddButton(panel, Hue::Green, PriceOf(slot.pack), OP(form, PurchaseItem, slot.pack), {272, 100}).At(146, -280);
    return panel;
}

}  // namespace

void AddManagePackCountDownTime(Stage& stage) {
    // Stored in the shared part of the stage, where the builders of other screens look it up and
    // dereference it.
    stage.shared->managePackCountDownTime =
        stage.root.AddChild("ManagePackCountDownTime").Add<ManagePackCountDownTime>();
}

void AddFormFree(Stage& stage) {
    // Decides both the height and the link at the bottom, so that without a group address the
    // pop-up is 90 shorter instead of leaving a blank strip.
    const bool hasGroup = !Settings::current.links.group.empty();
    auto [form, body, title, close] = AddPopup<FormFree>(stage, "FreeTitle", {640, hasGroup ? 740 : 650}, Hue::Violet);
    stage.home->formFree = form;
    form.isDelayClose = false;
    // Lives on the form's own object, beside FormFree.
    form.social = form.object.Add<FB_Controller>();

    AddLabel(body, "FreeInfo", Style::Body, {580, 0}).Top(0, 116);
    const auto row = AddRow(body).Top(0, 384);
    const FreeCard coins = AddFreeCard(row, "shop/heap", VideoReward::kFreeCoins);
    form.btnCoinFree = coins.button;
    form.timeCoinFree = coins.countdown;
    form.txtShowCoinFree = coins.amount;
    const FreeCard gems = AddFreeCard(row, "shop/few.gem", VideoReward::kFreeGems);
    form.btnGemFree = gems.button;
    form.timeGemFree = gems.countdown;
    form.txtShowGemFree = gems.amount;
    if (hasGroup) AddLink(body, "PlayersGroup", OP(form, DienDanChemGio), 480).Bottom(0, 76);
}

void AddFormSaleFighter(Stage& stage) {
    auto [form, body, title, close] = AddPopup<FormSaleFighter>(stage, "SaleTitle", {660, 880});
    stage.home->formSaleFighter = form;
    // It reopens at once with the skin of a fighter just bought.
    form.isDelayClose = false;

    // Panels are added in the order of kSlots, so an index into ImageFighterSale is also an index
    // into the slots.
    for (const FighterSale::Slot& slot : FighterSale::kSlots)
        form.ImageFighterSale.push_back(AddSaleSlot(form, body, slot));
    // Belongs to the body, not to a slot's panel, so one clock serves whichever slot is shown.
    const auto clock = AddPicture(body, "kit/pill", {230, 52}).At(0, -142);
    AddIcon(clock, "icons/clock", 60).Pin(Anchor::kLeft, 18, 0);
    form.TimeLeftSale2 = AddLabel(clock, {}, Style::Value, {170, 0}).At(20, 0);
    AddNoChargeNote(body).Bottom(0, 60);
}

void AddFormEarnGiftEachDay(Stage& stage) {
    auto [form, body, title, close] = AddPopup<FormEarnGiftEachDay>(stage, "ThirtyDaysTitle", {660, 940}, Hue::Violet);
    stage.home->formEarnGiftEachDay = form;
    // The home menu may open it again at any moment.
    form.isDelayClose = false;

    AddShowpiece(body, "shop/thirty_days", 250).At(0, 260);
    AddLabel(body, "ThirtyDaysEach", Style::Caption).At(0, 100);
    AddGifts(body, ThirtyDayPack::DailyGifts(), 160).At(0, -8);

    // The pop-up has two faces: this offer, visible at first, and the hidden claim below. They use
    // the same area, with both main buttons at y = -296, so they must not be shown together.
    const auto offer = AddNode(body);
    form.objBuy = offer;
    AddLabel(offer, "ThirtyDaysNow", Style::Caption).At(0, -128);
    AddPriceTag(offer, "gem", Plain("+" + std::to_string(ThirtyDayPack::kFirstGems))).At(0, -184);
    // The price and the purchase use the same constant, as does the banner for this pack in the
    // shop.
    AddButton(offer, Hue::Green, PriceOf(ThirtyDayPack::kPack), OP(form, PurchaseItem, ThirtyDayPack::kPack),
              {340, 100})
        .At(0, -296);
    AddNoChargeNote(offer).At(0, -398);

    const auto claim = AddNode(body).Hidden();
    form.objTake = claim;
    form.txtDay = AddLabel(claim, {}, Style::Figure, {580, 0}).At(0, -166);
    // The press goes to the timer keeper, not to the form, and the reference is taken now, so the
    // keeper must already exist.
    form.btnClaim =
        AddButton(claim, Hue::Gold, "claim", OP(*stage.shared->managePackCountDownTime, NhanQua), {340, 100})
            .At(0, -296);
    // A child of the claim node, so it can be seen only while that one is shown too. It starts
    // hidden, with the claim button in view.
    const auto claimed = AddNode(claim).Hidden();
    form.btnClaimed = claimed;
    AddIcon(claimed, "icons/tick", 96).At(160, -280);
    AddLabel(claimed, "ComeBacktomorrow", Style::Small, {580, 60}).At(0, -398);
}

}  // namespace hf
