/*
 * Assembles three screens about transformers: the pager where one is unlocked and upgraded, the
 * shop for card packs, and the popup shown when cards run short. The pager takes its ship, names
 * and icons from AddFighterPager and adds two panels of its own at the bottom. The shop describes
 * each pack once in a PackLook, from which both its card and its row in the odds table are made.
 * Pictures, prices and counts that depend on the player stay empty here and are kept as references
 * for the forms.
 */
#include <algorithm>

#include "meta/cards/FormBuyMoreCardTransformer.h"
#include "meta/cards/FormCardTransform.h"
#include "meta/cards/FormTranformer.h"
#include "scenes/Assemblies.h"
#include "scenes/menus/MenuParts.h"
#include "scenes/shop/PackWidgets.h"
#include "session/fighter/FighterData.h"

namespace hf {
namespace {

// Spans 9 to 409 above the bottom, just within the kFighterPanelHeight that the pager leaves free.
// The unlock and level panels both use this spot.
Widget<Image> AddFighterPanel(Object& body) { return AddCard(body, {700, 400}).With<Touchable>().Bottom(0, 209); }

void AddUnlockPanel(FormTranformer& form, Object& body) {
    const auto panel = AddFighterPanel(body);
    form.buy_plane = panel;
    AddIcon(panel, "icons/lock", 84).Top(0, 66);
    AddLabel(panel, "UnlockThisTransformer", Style::Heading, {640, 0}).Top(0, 140);
    AddLabel(panel, "TransformerInfo", Style::Body, {620, 84}).Tint(kQuietText).Top(0, 210);
    // Icon and amount start empty, because they depend on the fighter in view.
    const auto unlock = AddButton(panel, Hue::Green, {}, {}, OP(form, BuyByGold), {280, 108}).Bottom(0, 78);
    form.imgCardToBuy = unlock.Icon();
    form.txtAmountCardToBuy = unlock.Label();
}

void AddLevelPanel(FormTranformer& form, Object& body) {
    const auto panel = AddFighterPanel(body);
    form.streng = panel;
    AddLabel(panel, "TransformerLevel", Style::Heading, {480, 0}).AlignLeft().Top(-80, 60);
    form.power = AddLabel(panel, {}, Style::Heading, {150, 0}).AlignRight().Top(245, 60);

    const auto& fighters = FighterData::Records();
    // The row of pips has to fit the fighter with the most levels. This needs at least one record,
    // since the result is dereferenced, and a maximum above zero, since the next line divides by
    // it.
    const int most = std::ranges::max_element(fighters, {}, &InfoFighter::maxLevelTranformer)->maxLevelTranformer;
    // Makes the row 640 wide for any count. With 10 pips, each is 64.6 - 6 = 58.6, and 10 * 58.6
    // plus nine gaps of 6 is 640.
    const Vec2 size{646.f / float(most) - 6.f, 40.f};
    const auto pips = AddRow(panel, 6).Top(0, 126);
    for (int i = 0; i < most; ++i) {
        const auto slot = AddPicture(pips, "kit/track", size);
        // Keeps track and filling as a pair, so that a level can be emptied, or a surplus pip
        // hidden with its track.
        form.objPower.push_back({slot, AddPicture(slot, Hued("bar", Hue::Gold), size - 6.f)});
    }

    const auto step = AddNode(panel).Bottom(0, 130);
    form.upgrade_pow = step;
    form.dameEachUpgrade = AddLabel(AddWell(step, {200, 150}).At(-220, 0), {}, Style::Value, {180, 120}).FontSize(38);
    const auto button =
        AddPictureButton(step, Hued("button", Hue::Green), OP(form, Upgrade_power), {410, 150}).At(115, 0);
    AddLabel(button.Face(), "UpgradeTransfomer", Style::Heading, {360, 0}).At(0, 38);
    form.imgPower = AddIcon(button.Face(), {}, 68).At(-28, -20);
    AddLabel(button.Face(), Plain("1"), Style::Heading, {50, 0}).At(30, -20);
    // Placed where the upgrade controls are, to take their place at the highest level.
    form.maxbtn_pow = AddLabel(panel, "FullyUpgraded", Style::Heading).Tint(kGoldText).Bottom(0, 130);
}

// What the two packs differ in.
struct PackLook {
    const char *title, *picture;
    Hue hue;
    // A reference, so the odds table must outlive the look.
    const CardPacks::Odds& odds;
};

// Returns the card, which still lacks its button.
Widget<Image> AddPack(Object& parent, const PackLook& look, Ref<Text>& packsLeft) {
    const auto card = AddCard(parent, {342, 500}, look.hue);
    AddLabel(card, look.title, Style::Heading, {320, 0}).FontSize(32).Top(0, 42);
    AddGlow(card, 340, kWhite).At(0, 50);
    AddIcon(card, look.picture, 250).At(0, 50).With<Rock>(3.f, 3.f);
    packsLeft = AddLabel(card, {}, Style::Value, {324, 0}).FontSize(25).Bottom(0, 142);
    return card;
}

void AddOddsRow(Object& table, const PackLook& look, float y) {
    AddIcon(table, look.picture, 56).At(-300, y);
    for (int fighter = 0; fighter < kFighterCount; ++fighter) {
        const Words percent = Plain(std::to_string(look.odds[fighter]) + "%");
        // Columns stand 86 apart: fighter 0 at -218, fighter 3 at 40. The heading icons in
        // AddFormCardTransform use the same formula, so both have to change together.
        AddLabel(table, percent, Style::Value, {84, 0}).FontSize(27).At(-218 + 86 * float(fighter), y);
    }
}

void AddBonusTrack(FormCardTransform& form, Object& parent) {
    const auto card = AddCard(parent, {696, 160});
    AddLabel(card, "BonusCardInfo", Style::Body, {460, 72}).FontSize(26).AlignLeft().At(-96, 32);
    const auto bar = AddProgressBar(card, {460, 44}, Hue::Gold).At(-96, -36);
    form.ImgProgress = bar;
    form.txtProgress = bar.Label();
    // Picks records 5 and 6 directly, so there must be at least seven fighters, and reordering
    // them changes the cards shown.
    AddIcon(card, FighterData::Records()[5].spriteCard(), 120).At(204, 2).Turn(8);
    AddIcon(card, FighterData::Records()[6].spriteCard(), 120).At(278, 2).Turn(-8);
}

}  // namespace

void AddFormTranformer(Stage& stage) {
    auto [form, body, title, back] = AddPage<FormTranformer>(stage, "TransfomerTitle", false);
    stage.home->formTransformer = form;
    // Must come after the fighter shop, whose preview it borrows. Passing true selects the robot
    // portraits.
    AddFighterPager(stage, form, body, true);

    const auto strip = AddWell(body, {700, 84}).Top(0, 50);
    form.dameAllBuyTransform = AddLabel(strip, {}, Style::Heading, {400, 0}).AlignLeft().Tint(kGoldText).At(-126, 0);
    form.imgAddCard = AddIcon(strip, {}, 72).At(206, 0);
    form.txtUpdateCard = AddLabel(strip, {}, Style::Heading, {90, 0}).At(286, 0);
    AddUnlockPanel(form, body);
    AddLevelPanel(form, body);
}

void AddFormCardTransform(Stage& stage) {
    auto [form, body, title, back] = AddPage<FormCardTransform>(stage, "TransformerCard");
    stage.home->formCardTransform = form;
    // The form gets both button pictures along with the faces of the two buttons, so it can
    // recolour a button by swapping its face.
    form.sprGreen = Hued("button", Hue::Green);
    form.sprGray = Hued("button", Hue::Grey);
    const PackLook common{"CommonPack", "prize/pack", Hue::Indigo, CardPacks::kGemOdds};
    const PackLook premium{"PremiumPack", "prize/pack.premium", Hue::Violet, CardPacks::kBoughtOdds};

    const auto column = AddColumn(body, 6);
    AddLabel(column, "Accumulate", Style::Body, {690, 0}).FontSize(26).Tint(kSkyText);
    const auto packs = AddRow(column, 12);
    const Vec2 size{290, 96};
    // AddPack runs first, as an argument, so the button becomes a child of the new card and the
    // form's label is already set.
    form.imgBtnOpenByGem =
        AddButton(AddPack(packs, common, form.txtUpdateCardOpenByGem), Hue::Green, RewardPicture("gem"),
                  Plain(std::to_string(CardPacks::kGemPrice)), OP(form, OpenByGem), size)
            .Bottom(0, 68)
            .Face();
    form.imgOpenByIAP = AddButton(AddPack(packs, premium, form.txtUpdateCardOpenByIAP), Hue::Green,
                                  PriceOf(CardPacks::kShopPack), OP(form, BuyIapOpenCard), size)
                            .Bottom(0, 68)
                            .Face();
    AddNoChargeNote(column, 690);
    AddBonusTrack(form, column);

    const auto table = AddWell(column, {696, 280});
    AddLabel(table, "DropRate", Style::Caption).Top(0, 28);
    for (const InfoFighter& fighter : FighterData::Records()) {
        // Placed by id and not by position in the records, because the odds below are indexed by
        // fighter number.
        AddIcon(table, fighter.spriteCard(), 92).At(-218 + 86 * float(fighter.id_Fighter), 42);
    }
    AddOddsRow(table, common, -38);
    AddOddsRow(table, premium, -98);
}

void AddFormBuyMoreCardTransformer(Stage& stage) {
    auto [form, body, title, close] =
        AddPopup<FormBuyMoreCardTransformer>(stage, "OpenTransformer", {620, 480}, Hue::Violet);
    stage.home->formBuyMoreCardTransformer = form;
    form.isDelayClose = false;
    AddLabel(body, "NotEnoughTransformer", Style::Body, {540, 84}).Top(0, 120);
    // Two tiles of 260 centred at -140 and 140 leave a gap of 20 and together span 540, the width
    // of the text above.
    AddTile(body, "prize/pack", "OpenPack", OP(form, ClickCardTransformer), {260, 250}).Bottom(-140, 166);
    AddTile(body, "icons/boss", "DailyRaidBoss", OP(form, ClickDailyChallenger), {260, 250}).Bottom(140, 166);
}

}  // namespace hf
