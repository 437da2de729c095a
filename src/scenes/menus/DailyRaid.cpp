/*
 * Builds the three screens of the daily challenge: the page that offers a free, doubled or
 * fourfold run, the page where a fighter is picked for it, and a notice that a tap closes. Each
 * form is stored in `stage.home`. On the offer page, alternative texts, stickers and buttons are
 * stacked in the same places, so the form has to show one of a set at a time.
 */
#include "meta/modes/FormChosenFighterDailyChallenger.h"
#include "meta/modes/FormDailyChallenger.h"
#include "meta/modes/FormNotificationForDailyChallenger.h"
#include "scenes/Assemblies.h"
#include "scenes/menus/MenuParts.h"
#include "scenes/shop/PackWidgets.h"
#include "services/packs/DailyRuns.h"
#include "session/fighter/FighterData.h"

namespace hf {
namespace {

constexpr Vec2 kPlayButton{520.f, 116.f};

void AddRewards(FormDailyChallenger& form, Object& panel) {
    const auto row = AddRow(panel, 28.f).At(0, -36);
    form.playVsBoss = row;
    // Runs in step with `amounts` and the sticker arrays: index 0 is gold, 1 gems, 2 cards.
    // `amounts` holds pointers to the form's fields, so the loop fills them directly.
    const std::array pictures{RewardPicture("gold"), RewardPicture("gem"), Picture("icons/cards")};
    const std::array amounts{&form.txtCoin, &form.txtGem, &form.txtCard};
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const auto slot = AddRewardSlot(row, {}, 0, 170.f);
        slot.Icon()->picture = pictures[i];
        *amounts[i] = slot.Label();
        form.SymBolX2[i] = AddSticker(slot, Plain("x2"), Hue::Green, 76.f).Pin(Anchor::kTopRight, -22, -10);
        form.SymbolX4[i] = AddSticker(slot, Plain("x4"), Hue::Red, 76.f).Pin(Anchor::kTopRight, -22, -10);
    }
}

// Returns the button for the caller to place, and passes the price sticker out through `price`.
// The sticker is on the face, so it sinks with the button.
Widget<Button> AddPaidRun(Object& body, const char* words, int pack, Handler onTap, Ref<Object>& price) {
    const auto button = AddButton(body, Hue::Green, words, std::move(onTap), kPlayButton);
    button.Label().FontSize(44.f);
    price = AddSticker(button.Face(), PriceOf(pack), Hue::Gold).Pin(Anchor::kTopRight, -40, 0);
    return button;
}

}  // namespace

void AddFormDailyChallenger(Stage& stage) {
    auto [form, body, title, back] = AddPage<FormDailyChallenger>(stage, "DailyRaidBoss");
    stage.home->formDailyChallenger = form;

    // The lower 520 units are left to the panel, which spans 185 to 515, and the play buttons, 38
    // to 154.
    const auto arena = AddNode(body).Fill(0.f, 0.f, 0.f, 520.f);
    AddRays(arena, 600.f, Color::Hex(0xff6a8a)).At(0, 30);
    AddGlow(arena, 600.f, Color::Hex(0x9a5cff)).At(0, 30);
    form.boss = AddBossPortrait(arena, 0, 420.f).At(0, 30);
    form.txtNameOfBoss = AddLabel(arena, {}, Style::Title, {680.f, 0.f}).FontSize(48.f).Tint(kGoldText).Bottom(0, 44);

    const auto panel = AddPanel(body, {680.f, 330.f}).Bottom(0, 350);
    const auto describe = [&](const char* key) { return AddLabel(panel, key, Style::Body, {620.f, 84.f}).Top(0, 60); };
    // The second placement overrides the shared one: this text goes 80 below the panel's centre,
    // which leaves room for the calendar 50 above it.
    const auto done = describe("ReturnDailyToWin").At(0, -80);
    AddIcon(done, "icons/calendar", 140.f).At(0, 130);
    form.description = {describe("BeatBoss"), describe("ThisTimeYouWillGetX2"), describe("ThisTimeYouWillGetX4"), done};
    AddRewards(form, panel);

    // In the order of `description`: free, doubled, fourfold. The fourth text has no button.
    form.buttonsPlay = {
        AddButton(body, Hue::Gold, "PlayForFree", OP(form, StartFree), kPlayButton).Bottom(0, 96),
        AddPaidRun(body, "Playagain2", DailyRun::kPackOf[DailyRun::kDoubled], OP(form, BuyIAPX2), form.paidRunPrices[0])
            .Bottom(0, 96),
        AddPaidRun(body, "Playagain4", DailyRun::kPackOf[DailyRun::kFourfold], OP(form, BuyIAPX4),
                   form.paidRunPrices[1])
            .Bottom(0, 96)};
}

void AddFormChosenFighterDailyChallenger(Stage& stage) {
    auto [form, body, title, back] = AddPage<FormChosenFighterDailyChallenger>(stage, "DailyRaidBoss");
    stage.home->formChosenFighterDailyChallenger = form;
    // The run has been paid for, so the way out is to fly it.
    back.Hidden();
    form.sprGreen = Hued("card", Hue::Green);
    form.sprBlue = Hued("card", Hue::Blue);

    form.txtStartWithFighter = AddLabel(body, {}, Style::Heading, {660.f, 0.f}).Tint(kGoldText).At(0, 476);
    const auto grid = AddGrid(body, 3, 12.f).At(0, 40);
    // Cards and rigs are listed in the order of the records, while a tap passes the fighter's id.
    // The id also names the rig: 3 gives `fighters/fighter3`.
    for (const InfoFighter& fighter : FighterData::Records()) {
        const int id = fighter.id_Fighter;
        const auto face = AddPictureButton(grid, form.sprBlue, OP(form, ChosenFighter, id), {220.f, 248.f}).Face();
        form.arrChosenFighter.push_back(face);
        const auto rig =
            AddWidget<Rig>(face, "Fighter", {}, "fighters/fighter" + std::to_string(id), "idle_1").At(0, 28);
        rig->SetSkin(fighter.nameSkinTransformers());
        form.skeletonGraphics.push_back(rig);
        AddLabel(face, Plain(fighter.name), Style::Value, {200.f, 0.f}).Bottom(0, 34);
    }
    AddButton(body, Hue::Gold, "Play", OP(form, StartGame), {420.f, 120.f}).At(0, -448);
}

void AddFormNotificationForDailyChallenger(Stage& stage) {
    auto& form = AddScreen<FormNotificationForDailyChallenger>(stage);
    stage.home->formNotificationForDailyChallenger = form;
    AddShade(form.object, 0.6f);
    const auto panel = AddPanel(form.object, {620.f, 200.f}).With<PopIn>();
    AddIcon(panel, "icons/warning", 96.f).At(-230, 0);
    form.txtNotification = AddLabel(panel, {}, Style::Body, {440.f, 160.f}).At(60, 0);
    // Without a picture and added last, it covers the whole screen, so that a tap anywhere closes
    // the notice.
    AddPictureButton(form.object, {}, OP(form, Close), {}).Fill();
}

}  // namespace hf
