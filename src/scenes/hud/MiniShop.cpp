/*
 * Builds the shop shown before a level: a choice of difficulty, a grid of boosters, a start button
 * and two overlays, one to choose a fighter and one to buy a booster. A booster's number ties
 * everything together: it picks the picture and the name, indexes the form's arrays and is passed
 * to the tap handlers. Numbers below `kFirstFighter` are plain boosters and the rest are fighters.
 * The form receives every widget that it later fills, shows or hides, while prices and star
 * requirements come from a data file.
 */
#include "engine/base/Data.h"
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"
#include "session/fighter/FighterData.h"
#include "session/hud/FormMiniShop.h"

namespace hf {
namespace {

constexpr Vec2 kTile{188, 176};
// Splits the booster numbers in two. The key arrays below are indexed by these numbers, so they
// must change together with `BoosterType`.
constexpr int kFirstFighter = int(BoosterType::Fighter1);

// Keeps its object as high as another.
struct FitHeightTo : Component {
    explicit FitHeightTo(Ref<Object> content) : content(content) {}
    // Copies the height anew at each late update, so the object follows when the content grows or
    // shrinks. The width stays its own.
    void OnLateUpdate() override { object.SetSize({object.Size().x, content->Size().y}); }

    Ref<Object> content;
};

Picture PictureOf(int booster) { return RewardPicture("Present" + std::to_string(booster)); }

// Plain boosters have a language key, while fighters carry their name from the records, the same
// in every language. The first fighter reads record 1, the next record 2; record 0 is not used
// here.
Words NameOf(int booster) {
    const char* const keys[] = {"BoosterGun", "BoosterPower", "BoosterLife", "BoosterBomb", "BoosterShield"};
    return booster < kFirstFighter ? keys[booster] : Plain(FighterData::Records().at(booster - kFirstFighter + 1).name);
}

// The booster's button, with its stock in a corner.
void AddBooster(FormMiniShop& form, Object& cell, int booster) {
    // The stock label starts empty, and the form writes it through `arrAmountGift`.
    const auto tile = AddTile(cell, PictureOf(booster), NameOf(booster), OP(form, Kiemtraquadangco2, booster), kTile);
    const auto stock = AddPicture(tile.Face(), "kit/pill", {66, 40}).Pin(Anchor::kTopRight, -40, -28);
    form.arrAmountGift[booster] = AddLabel(stock, {}, Style::Value, {62, 36}).FontSize(26);
    form.arrItem[booster] = tile;
}

// What shows while the booster is taken.
void AddTakenMark(FormMiniShop& form, Object& cell, int booster, Handler putBack) {
    // The mark is a tile of the same size as the one it covers, with its own handler, so a second
    // tap on the same spot puts the booster back. It must be added after that tile to lie over it.
    const auto mark = AddTile(cell, PictureOf(booster), NameOf(booster), std::move(putBack), kTile).Hidden();
    mark.Face()->picture = Hued("card", Hue::Green);
    AddIcon(mark.Face(), "icons/tick", 54).Pin(Anchor::kTopRight, -30, -28);
    form.arrCheckItem[booster] = mark;
}

void AddDifficulties(FormMiniShop& form, Object& parent) {
    const auto group = AddWell(parent, {604, 206});
    form.groupDificulty = group;
    // Added before the buttons so that it lies behind them. At 200 by 116 against 182 by 98, it
    // shows as a rim of 9 around the button it is placed under.
    form.imgSelect = AddCard(group, {200, 116}, Hue::Gold);
    const char* const names[] = {"DifficultyNormal", "DifficultyHard", "DifficultyHell"};
    const Hue hues[] = {Hue::Green, Hue::Blue, Hue::Red};
    for (int i = 0; i < 3; ++i) {
        // The index is the difficulty given to the handler: 0 normal, 1 hard, 2 hell. The buttons
        // stand at x = -196, 0 and 196.
        const auto button =
            AddButton(group, hues[i], names[i], OP(form, DifficultySetting, i), {182, 98}).At(196 * float(i - 1), 32);
        button.Label().FontSize(28).Size(168, 40).At(0, -12);
        form.arrBtnChooseDifficul[i] = button;
        form.StarOnBtn[i] = AddIcon(button.Face(), "icons/star", 46).At(0, 30);
        form.colorStar[i] = Color::Hex(0x1b1038, 0.6f);
        // The three requirement labels share one place, so no more than one should have words
        // showing at a time. Aligned right, their text ends at -176 + 100 = -76, just before the
        // star icon at -50.
        form.arrTxtRequip[i] = AddLabel(group, {}, Style::Body, {200, 0}).FontSize(28).AlignRight().At(-176, -64);
    }
    AddIcon(group, "icons/star", 36).At(-50, -62);
    AddLabel(group, "YouHaveStars", Style::Body, {190, 0}).FontSize(28).AlignRight().At(76, -64);
    form.countStar = AddLabel(group, {}, Style::Value, {64, 0}).FontSize(28).At(208, -64);
    AddIcon(group, "icons/star", 36).At(262, -62);
}

// A small panel over a shade of its own, hidden at first. It returns the panel; `layer` is what is shown and hidden.
Widget<Image> AddOverlay(FormMiniShop& form, Ref<Object>& layer, const Words& title, Vec2 size, Handler close) {
    // The layer is written through the reference, so the form's field is set before the panel is
    // built on it. The panel is its child and is hidden with it, and `PopIn` plays again each time
    // the layer is shown.
    layer = AddShade(form.object).Hidden();
    const auto panel = AddPanel(*layer, size).With<PopIn>();
    AddRibbon(panel, title, Hue::Blue, size.x - 120).Top(0, 0);
    AddPictureButton(panel, "kit/close", std::move(close), {84, 84}).Pin(Anchor::kTopRight, -16, -16);
    return panel;
}

void AddBuyPanel(FormMiniShop& form) {
    const auto panel = AddOverlay(form, form.PanelBuyMiniShop, "BuyBooster", {580, 620}, OP(form, ResetPanelBuyMini));
    AddRays(panel, 330).At(0, 110);
    // Holds one child per booster, added in the order of their numbers, so the child's index is
    // the booster's number. Adding anything else to this node would break that.
    form.objTypeItem = AddNode(panel);
    const char* const effects[] = {"BoosterGunInfo",  "BoosterPowerInfo",  "BoosterLifeInfo",
                                   "BoosterBombInfo", "BoosterShieldInfo", "BoosterFighterInfo"};
    for (int booster = 0; booster < kBoosterCount; ++booster) {
        const auto item = AddNode(*form.objTypeItem);
        AddIcon(item, PictureOf(booster), 170).At(0, 120);
        AddLabel(item, NameOf(booster), Style::Heading, {500, 0}).At(0, -6);
        // Every fighter shares the last text, because the index stops at `kFirstFighter`.
        AddLabel(item, effects[std::min(booster, kFirstFighter)], Style::Body, {500, 80}).At(0, -76);
    }
    form.giaItemText =
        AddButton(panel, Hue::Green, RewardPicture("gold"), {}, OP(form, ResetPanelBuyMiniYes), {340, 100})
            .Bottom(0, 100)
            .Label();
}

}  // namespace

void AddFormMiniShop(Stage& stage) {
    auto& form = AddScreen<FormMiniShop>(stage);
    stage.home->formMiniShop = form;
    // The form's prices and star requirements are filled here, before any widget is made.
    const Data numbers = Data::Load("pre_level.json");
    numbers.Require("boosterPrices", form.prices);
    numbers.Require("arrStarRequestHard", form.arrStarRequestHard);
    numbers.Require("arrStarRequestHell", form.arrStarRequestHell);

    // Its height follows its content, which is less for endless mode.
    AddShade(form.object, 0.9f);
    // The height of 0 is only a start; `FitHeightTo` sets it from the column below.
    const auto panel = AddPanel(form.object, {664, 0}).At(0, 46).With<PopIn>();
    const auto column = AddColumn(panel, 14);
    column->padding = {0, 36};
    // An empty spacer that keeps the first row clear of the ribbon on the panel's top edge.
    AddNode(column, {0, 24});
    AddDifficulties(form, column);
    form.txtRewards = AddLabel(column, {}, Style::Value, {560, 48}).Tint(kGoldText);
    AddLabel(column, "TakeBoosters", Style::Caption, {560, 40});
    // Three tiles of 188 and two gaps of 14 make 592, which fits the panel's width of 664.
    const auto boosters = AddGrid(column, 3, 14);
    panel.With<FitHeightTo>(Ref<Object>(column.object));
    form.txtLevel = AddRibbon(panel, {}, Hue::Red, 520).Top(0, 0).Label();
    AddPictureButton(panel, "kit/close", OP(form, Back), {84, 84}).Pin(Anchor::kTopRight, -16, -16);

    for (int booster = 0; booster < kFirstFighter; ++booster) {
        const auto cell = AddNode(boosters, kTile);
        AddBooster(form, cell, booster);
        AddTakenMark(form, cell, booster, OP(form, DonUsesItem2, booster));
    }
    // One cell stands for all fighters: it holds the tile that opens the choice and, over it, the
    // hidden mark of each fighter, added further down.
    const auto fighterCell = AddNode(boosters, kTile);
    form.btnChosenBoosterFighter =
        AddTile(fighterCell, "icons/fighter", "BoosterFighter", OP(form, ChosenBoosterFighter), kTile);

    form.StartMiniShop = AddButton(form.object, Hue::Gold, "StartLevel", OP(form, StartPlay), {420, 120}).At(0, -452);
    // Lies at the start button's place and is wider, 620 against 420, so it covers the button when
    // shown.
    const auto lock = AddWell(form.object, {620, 120}).At(0, -452).Hidden();
    AddIcon(lock, "icons/lock", 72).At(-250, 0);
    form.lockText = AddLabel(lock, {}, Style::Body, {480, 104}).At(44, 0);
    form.LockModeMiniShop = lock;

    const auto fighters =
        AddGrid(AddOverlay(form, form.panel_buy_plane, "ChooseTheFighter", {664, 500}, OP(form, BackUseFighter)), 3, 14)
            .At(0, -20);
    for (int booster = kFirstFighter; booster < kBoosterCount; ++booster) {
        // The fighter's own tile goes into the overlay's grid, but its mark goes into the shared
        // cell of the main panel.
        AddBooster(form, AddNode(fighters, kTile), booster);
        AddTakenMark(form, fighterCell, booster, OP(form, ClickCum, booster));
    }
    // Comes last so that the buying panel lies over the fighter overlay as well as the main panel.
    AddBuyPanel(form);
}

}  // namespace hf
