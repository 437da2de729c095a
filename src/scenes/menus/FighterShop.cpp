/*
 * Builds the fighter page, which leaves the world in view behind it. From the top come the combat
 * power strip, then the sale badge on the left and the side tiles on the right; the bottom holds
 * both the two upgrade ladders and the purchase card. Those overlap, so the form has to show one
 * or the other, through `streng` and `buy_plane`. Each ladder fills an `UpgradePanel` of the form
 * with the widgets that depend on level, price and offer.
 */
#include <algorithm>

#include "meta/fighters/FighterRules.h"
#include "meta/fighters/FormFighter.h"
#include "scenes/Assemblies.h"
#include "scenes/menus/MenuParts.h"
#include "session/fighter/FighterData.h"

namespace hf {
namespace {

constexpr Vec2 kStepButton{324.f, 96.f};

struct LadderLook {
    Track track;
    const char* title;
    const char* icon;
    Hue hue;
};

// One row has to serve every fighter, so the pips are made for the longest track and sized to fit
// the width. With 20 levels at most, each is 660 / 20 - 3 = 30 wide.
void AddPips(Object& card, UpgradePanel& panel, const LadderLook& look) {
    constexpr float kWidth = 660.f, kGap = 3.f;
    int most = 0;
    for (int fighter = 0; fighter < kFighterCount; ++fighter) {
        most = std::max(most, UpgradeTrack(fighter, look.track).MaxLevel());
    }
    const Vec2 size{kWidth / float(most) - kGap, 22.f};
    const auto row = AddRow(card, kGap).Pin(Anchor::kTopLeft, 20.f, -70.f);
    // Puts the row's left end, not its centre, at the pinned point, 20 units from the card's edge.
    row.object.SetPivot(Anchor::kLeft);
    for (int i = 0; i < most; ++i) {
        const auto slot = AddPicture(row, "menus/pip", size).Tint(Color::Hex(0x14103c));
        panel.pips.push_back({slot, AddPicture(slot, Hued("bar", look.hue), size)});
    }
}

// A button with a small line that says how it pays, over an `Icon` and the amount, which is returned.
Widget<Text> AddStepFace(Widget<Button> button, const Words& caption, Picture icon) {
    // The caption has to be added before the amount: `Label()` returns the first match, and
    // `AddCurrencyButton` relies on that to get the caption.
    AddLabel(button.Face(), caption, Style::Value, {kStepButton.x - 24.f, 32.f}).FontSize(22.f).At(0, 24);
    AddIcon(button.Face(), icon, 42.f).At(-22, -11);
    return AddLabel(button.Face(), {}, Style::Value, {130.f, 44.f}).AlignLeft().At(76, -11);
}

void AddCurrencyButton(Object& card, UpgradePanel& panel, Handler onTap) {
    const auto button =
        AddPictureButton(card, Hued("button", Hue::Green), std::move(onTap), kStepButton).Bottom(168, 58);
    panel.upgrade = button;
    // Narrowed and moved left of its usual place, to end at 34 and leave the right side to the old
    // price or the teaser, which begin at 52 and 68.
    panel.price = AddStepFace(button, {}, {}).Size(112.f, 44.f).At(-22, -11);
    panel.upgradeCaption = button.Label();
    panel.currency = button.Icon().At(-106, -11);

    const auto old = AddLabel(button.Face(), {}, Style::Value, {92.f, 34.f}).FontSize(24.f).Tint(kRedText).At(98, -11);
    // A thin slanted bar that strikes the old price out.
    AddPicture(old, {}, {76.f, 3.f}).Turn(10.f);
    panel.OldPrice_HaveSub = old;
    const auto teaser = AddLabel(button.Face(), {}, Style::Value, {84.f, 34.f}).FontSize(22.f).AlignLeft().At(110, -11);
    AddIcon(teaser.Tint(kGoldText), "icons/crown", 28.f).Pin(Anchor::kLeft, -17, 1);
    panel.NewPrice_HaventSub = teaser;

    panel.badge = AddBadge(button.Face()).Hidden();
    // Hangs from the button rather than its face, so it doesn't sink with a press. The bobbing is
    // on the icon inside, which leaves the node's own position alone.
    const auto pointer = AddNode(button).Top(0, -26).Hidden();
    AddIcon(pointer, "menus/pointer", 56.f).With<Bob>(8.f, 0.8f);
    panel.pointer = pointer;
}

Widget<Image> AddLadder(Object& parent, UpgradePanel& panel, const LadderLook& look, Handler onPay, Handler onVideo) {
    const auto card = AddCard(parent, {700.f, 198.f}).With<Touchable>();
    AddIcon(card, look.icon, 44.f).Top(-308, 32);
    AddLabel(card, look.title, Style::Heading, {380.f, 44.f}).FontSize(30.f).AlignLeft().Top(-88, 32);
    panel.level = AddLabel(card, {}, Style::Value, {140.f, 44.f}).AlignRight().Top(258, 32);
    AddPips(card, panel, look);

    const auto video =
        AddPictureButton(card, Hued("button", Hue::Violet), std::move(onVideo), kStepButton).Bottom(-168, 58);
    panel.video = video;
    panel.videosLeft = AddStepFace(video, "UpgradeByVideo", "icons/video");
    AddCurrencyButton(card, panel, std::move(onPay));
    // Lies across the place of both buttons, so it is to be shown instead of them.
    panel.maxed = AddLabel(card, "FullyUpgraded", Style::Heading).Tint(kGoldText).Bottom(0, 58);
    return card;
}

void AddLadders(FormFighter& form, Object& body) {
    const auto ladders = AddNode(body, {720.f, kFighterPanelHeight}).Bottom(0, kFighterPanelHeight / 2.f);
    form.streng = ladders;
    AddLadder(ladders, form.power, {Track::Power, "Power", "icons/bolt", Hue::Gold}, OP(form, Upgrade_power),
              OP(form, BeforeCheckUpgradePower))
        .At(0, 105);
    // This card is 198 high and centred 202 below the first, which leaves 4 units between them.
    AddLadder(ladders, form.limit, {Track::Limit, "BulletLimit", "icons/upgrade", Hue::Blue}, OP(form, Upgrade_limitlv),
              OP(form, BeforeCheckUpgradeLimitLv))
        .At(0, -97);
}

void AddPurchase(FormFighter& form, Object& body) {
    const auto card = AddCard(body, {700.f, 400.f}).With<Touchable>().Bottom(0, 209);
    form.buy_plane = card;
    AddIcon(card, "icons/lock", 84.f).Top(0, 66);
    AddLabel(card, "UnlockFighter", Style::Heading, {640.f, 0.f}).Top(0, 140);
    AddLabel(card, "UnlockFighterInfo", Style::Body, {620.f, 84.f}).Tint(kQuietText).Top(0, 210);

    const auto buttons = AddRow(card, 20.f).Bottom(0, 76);
    const auto buy = AddButton(buttons, Hue::Green, RewardPicture("gold"), {}, OP(form, BuyByGold), {310.f, 100.f});
    form.priceGoldPlane = buy.Label();
    form.BieuTuongMua = buy.Icon();
    form.NOTEBUYFIGHTER = AddBadge(buy.Face());
    const auto pack = AddButton(buttons, Hue::Gold, {}, OP(form, BuyByUSD), {310.f, 100.f});
    form.btnBuyByUSD = pack;
    form.priceUSDPlane = pack.Label();
}

void AddCombatPower(FormFighter& form, Object& body) {
    const auto strip = AddWell(body, {700.f, 76.f}).Top(0, 46);
    // Takes the form's fields by reference, to fill a figure and its line in one go. The negative
    // spacing fits both lines in the strip: 40 + 32 - 8 = 64 of 76 units.
    const auto addFigure = [&](float x, Ref<Text>& figure, Ref<Text>& vipLine) {
        const auto column = AddColumn(strip, -8.f).At(x, 0);
        figure = AddLabel(column, {}, Style::Value, {300.f, 40.f}).FontSize(26.f);
        vipLine = AddLabel(column, {}, Style::Small, {300.f, 32.f}).FontSize(22.f);
    };
    addFigure(-190.f, form.Fighter_CP, form.vipLines[0]);
    addFigure(120.f, form.Total_CP, form.vipLines[1]);
    form.cpHelpPlace = AddNode(strip, {80.f, 80.f}).At(310, 0);
}

void AddSaleBadge(FormFighter& form, Object& body) {
    const auto badge = AddWell(body, {150.f, 236.f}).Top(-275, 212);
    // Both pictures are set before the crown is made, as it starts out with the unlit one.
    form.HasSub = "menus/crown.lit";
    form.HaventSub = "menus/crown.unlit";
    form.crowSub = AddIcon(badge, form.HaventSub, 116.f).Top(0, 92);
    form.SaleSub = {
        AddLabel(badge, "sale", Style::Caption, {142.f, 34.f}).FontSize(22.f).Top(0, 24),
        AddLabel(badge, Plain("-20%"), Style::Body, {100.f, 38.f}).FontSize(28.f).Top(0, 124),
        AddLabel(badge, "SaleOnUpgrades", Style::Small, {142.f, 32.f}).FontSize(22.f).Top(0, 172),
        AddLabel(badge, "SaleWithVip", Style::Caption, {142.f, 34.f}).FontSize(22.f).Top(0, 204),
    };
}

void AddSideButtons(FormFighter& form, Object& body) {
    constexpr Vec2 kSize{172.f, 118.f};
    // Three tiles and two gaps make 366 units, so the column spans 94 to 460 and starts 10 below
    // the power strip.
    const auto column = AddColumn(body, 6.f).Top(264, 277);
    AddTile(column, "icons/skin", "SkinTile", OP(form, OpenSkin), kSize);
    AddTile(column, "icons/cards", "TransformTile", OP(form, OpenTransformer), kSize);
    AddTile(column, "icons/fighter", "TryOutTile", OP(form, TestFighter), kSize);
}

}  // namespace

void AddFormFighter(Stage& stage) {
    auto [form, body, title, back] = AddPage<FormFighter>(stage, "FighterTitle", false);
    stage.home->formFighter = form;
    form.Back = back;
    AddFireAnim(stage, form);
    AddFighterPager(stage, form, body, false);
    AddCombatPower(form, body);
    AddSaleBadge(form, body);
    AddSideButtons(form, body);
    AddLadders(form, body);
    AddPurchase(form, body);
}

}  // namespace hf
