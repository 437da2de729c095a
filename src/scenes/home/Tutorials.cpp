/*
 * Builds the guided steps that point at one real button at a time, and the pop-up that explains
 * combat power. A step darkens the screen around its target, lays a button of its own over it and
 * shows a line of advice. That button carries the handlers for the real action and, where needed,
 * for the tutorial's own progress. The targets belong to other screens, so the shop, the fighter
 * screen, the result buttons and the save-me screen must be built before the steps that point at
 * them.
 */
#include "meta/fighters/FormFighter.h"
#include "meta/tutorials/TutorialCP.h"
#include "meta/tutorials/TutorialHand.h"
#include "meta/tutorials/TutorialManagerHome.h"
#include "meta/tutorials/TutorialNextLevel.h"
#include "meta/tutorials/TutorialReplay.h"
#include "meta/tutorials/TutorialSaveMe.h"
#include "meta/tutorials/TutorialUpgrade.h"
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"
#include "session/hud/FormMiniShop.h"
#include "session/hud/FormSaveMe.h"
#include "session/results/FormAllButon.h"

namespace hf {
namespace {

// Darkens all of the screen but the parent's rectangle and a margin around it.
void AddSpotlight(Object& hole) {
    // kFar is how far the shade reaches past the hole, and must exceed the distance to the
    // farthest screen edge.
    constexpr float kFar = 2000, kMargin = 10;
    const auto shade = [&](Vec2 from, Vec2 to, Vec2 pivot, Vec2 size) {
        const auto side = AddPicture(hole, {}).Tint(Color::Hex(0x05030f, 0.6f));
        // The pivot is the side that touches the hole, and the offset pushes the shade away from
        // it by the margin. For the upper shade the pivot is the bottom, (0.5, 0), which gives (0,
        // 10), that is 10 upward.
        side.object.SetAnchors(from, to).SetPivot(pivot).SetSize(size).SetLocalPosition((1.f - 2.f * pivot) * kMargin);
    };
    // Between stretched anchors the size is added to the hole's own, so the upper and lower shades
    // reach 2000 past it on either side.
    shade(Anchor::kTopLeft, Anchor::kTopRight, Anchor::kBottom, {2 * kFar, kFar});
    shade(Anchor::kBottomLeft, Anchor::kBottomRight, Anchor::kTop, {2 * kFar, kFar});
    // The side shades are only as tall as the hole and its two margins, 20 more in all. The
    // corners already belong to the upper and lower shades, and an overlap would look darker.
    shade(Anchor::kBottomLeft, Anchor::kTopLeft, Anchor::kRight, {kFar, 2 * kMargin});
    shade(Anchor::kBottomRight, Anchor::kTopRight, Anchor::kLeft, {kFar, 2 * kMargin});
}

// One step of a tutorial: only its own button, which lies over `target`, can be pressed. The advice stands at height
// `y`.
Widget<> AddStep(Object& parent, Ref<Object> target, const char* advice, float y, std::vector<Handler> handlers) {
    const auto step = AddNode(parent).Fill().With<Touchable>();
    // Spotlight, button and hand hang on this one node, so they move and hide together. The advice
    // hangs on the step instead and keeps its own height.
    const auto shown = AddNode(step);
    AddSpotlight(shown);
    // The real button below gets no tap, so the handlers given here must do its work as well.
    AddWidget<Button>(shown, "Target", {}).Fill()->handlers = std::move(handlers);
    AddIcon(shown, "icons/hand", 116).Pin(Anchor::kBottomRight, -26, -14).With<Bob>(12.f, 0.8f);
    auto& hand = step.object.Add<TutorialHand>();
    hand.target = target;
    hand.hand = shown;

    const auto bubble = AddCard(step, {600, 116}, Hue::Blue).At(0, y).With<PopIn>();
    AddLabel(bubble, advice, Style::Value, {560, 96}).FontSize(30);
    hand.advice = bubble;
    return step;
}

void AddCombatPowerHelp(Stage& stage) {
    auto [form, body, title, close] = AddPopup<TutorialCP>(stage, "CombatPowerIngame", {660, 800}, Hue::Blue);
    // The button that opens this help sits in the fighter screen and not in the pop-up, so that
    // screen must already exist.
    AddIconButton(*stage.home->formFighter->cpHelpPlace, Hue::Blue, "icons/info", OP(form, Open), 80).Scale(0.8f);

    form.Tutorial = AddLabel(body, {}, Style::Body, {580, 320}).AlignLeft().Top(0, 250);
    const auto example = AddWell(body, {590, 310}).Bottom(0, 190);
    form.Power_char = AddRow(example, 6).At(-60, 100);
    // Ten gold bars, each in a well of the same size, so a hidden bar leaves an empty place. The
    // wells are the children of Power_char, and the bars lie one level deeper.
    for (int bar = 0; bar < 10; ++bar) AddCard(AddWell(*form.Power_char, {36, 44}), {36, 44}, Hue::Gold);
    form.Power_text = AddLabel(example, {}, Style::Value, {120, 0}).At(220, 100);
    form.CP1 = AddLabel(example, {}, Style::Value).At(0, 30);
    form.CP2 = AddLabel(example, {}, Style::Value).At(0, -24);
    form.coin = AddPriceTag(example, "gold").At(0, -98).Label();
}

}  // namespace

void AddTutorialManagerHome(Stage& stage) {
    AddCombatPowerHelp(stage);
    auto& form = AddScreen<TutorialManagerHome>(stage);
    stage.home->tutorialManagerHome = form;
    // The screen itself is switched on at once, and what it shows is governed by its steps, which
    // all start hidden.
    Object& screen = form.object.SetActive(true);

    FormMiniShop& levelShop = *stage.home->formMiniShop;
    form.PanelTutorial_Start =
        AddStep(screen, levelShop.StartMiniShop, "TeachStart", -290, {OP(form, Start_), OP(levelShop, StartPlay)})
            .Hidden();

    FormFighter& shop = *stage.home->formFighter;
    // The three steps in the fighter screen share this panel. Panel and step both start hidden, so
    // both must be shown before a step can be seen.
    Object& panel = AddNode(screen).Fill().Hidden();
    form.PanelTutorialUpgradeFighter1 = panel;
    form.Power =
        AddStep(panel, shop.power.upgrade, "TeachPower", 120, {OP(shop, Upgrade_power), OP(form, PowerFirst)}).Hidden();
    form.LimitLv =
        AddStep(panel, shop.limit.upgrade, "TeachLimit", 120, {OP(shop, Upgrade_limitlv), OP(form, LimitFirst)})
            .Hidden();
    // The step takes over the work of Back, so it closes the shop besides telling the tutorial.
    form.BackPanel =
        AddStep(panel, shop.Back, "TeachBack", 120, {OP(form, PressBackTutorial), OP(shop, Close)}).Hidden();
}

void AddSessionTutorials(Stage& stage) {
    ManagerUIIngame& screens = *stage.ingame;
    const FormAllButon& buttons = *screens.formAllButon;
    // Above the result's crest, where it hides no figure, rank or button.
    constexpr float kAboveCrest = 540;

    auto& upgrade = AddScreen<TutorialUpgrade>(stage);
    screens.tutorialUpgrade = upgrade;
    // The steps for the result screen are not hidden on their own: they come and go with the
    // screen that holds them.
    AddStep(upgrade.object, buttons.btnUpgrade, "TeachUpgrade", kAboveCrest, {OP(upgrade, Upgrade)});

    auto& replay = AddScreen<TutorialReplay>(stage);
    screens.tutorialReplay = replay;
    AddStep(replay.object, buttons.Replay, "TeachReplay", kAboveCrest, {OP(replay, Replay_)});

    auto& next = AddScreen<TutorialNextLevel>(stage);
    screens.TutorialNextLevel_ = next;
    AddStep(next.object, buttons.nextLevelCampaign, "TeachNextLevel", kAboveCrest, {OP(next, NextLevel)});

    auto& saveMe = AddScreen<TutorialSaveMe>(stage);
    screens.tutorialSaveMe = saveMe;
    // The screen takes touches itself, apart from the step within it, so this holds even while
    // SaveMeTutorial is hidden.
    saveMe.object.Add<Touchable>();
    saveMe.SaveMeTutorial =
        AddStep(saveMe.object, screens.formSaveMe->tranBtnBuy, "TeachSaveMe", 40, {OP(saveMe, ReSpawByTutorial)});
}

}  // namespace hf
