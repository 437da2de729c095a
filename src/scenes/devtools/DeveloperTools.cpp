/*
 * Adds a developer's screen to a stage, and a second set of tools that outlives stages.
 * AddDeveloperTools builds the FormHack screen with hidden buttons, a log viewer and a form of
 * cheats, and stores each control it must reach later in a field of FormHack. Some controls depend
 * on the stage: the test button needs a home screen, and the win, rocket and immortal buttons need
 * a running game. The developer mode hangs from the kept root and is built only while there is
 * none. The small helpers at the top give the forms their rows, fields and switches.
 */
#include <limits>

#include "core/state/ClassPlayerPreft.h"
#include "devtools/FormHack.h"
#include "devtools/Overlays.h"
#include "devtools/Test.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"
#include "session/Done_GameController.h"
#include "session/hud/UIGameplayManager.h"

// These screens are for developers, and in English only.
namespace hf {
namespace {

namespace Stored = ClassPlayerPreft;

// The top of a range that has no limit of its own.
constexpr int kAny = std::numeric_limits<int>::max();

// An unseen strip on the left or right edge, clear of the game's own buttons.
Widget<Button> AddHiddenButton(Object& parent, Vec2 edge, float y, Handler onTap) {
    return AddPictureButton(parent, {}, std::move(onTap), {40.f, 100.f}).Pin(edge, 0.f, y);
}

// A node is pinned by its centre, so half the width brings the label's left end to the row's edge:
// a label 330 wide is pinned at 165 and runs from 0 to 330. In the same way, a field 280 wide
// pinned at -140 ends on the right edge.
Widget<> AddLabelledRow(Object& list, const std::string& label, float labelWidth) {
    const auto row = AddNode(list, {620.f, 72.f});
    AddLabel(row, Plain(label), Style::Body, {labelWidth, 0.f}).AlignLeft().Pin(Anchor::kLeft, labelWidth / 2.f, 0.f);
    return row;
}

// Tools find a field or a switch by its label: "Field:Coins".
Widget<TextField> AddField(Object& list, const std::string& label, const std::string& text) {
    const auto field = AddTextField(AddLabelledRow(list, label, 330.f), {}, 280.f).Pin(Anchor::kRight, -140.f, 0.f);
    field->text = text;
    // The handler does nothing when it runs. It is there to carry the name that tools search for.
    return field.Then({"Field:" + label, {field.main, [] {}}});
}

Widget<TextField> AddField(Object& list, const std::string& label, int number) {
    return AddField(list, label, std::to_string(number));
}

Widget<Toggle> AddSwitch(Object& list, const std::string& label) {
    const auto toggle = AddToggle(AddLabelledRow(list, label, 520.f)).Pin(Anchor::kRight, -40.f, 0.f);
    return toggle.Then({"Switch:" + label, {toggle.main, [] {}}});
}

// Darkens `panel`, and gives the content of a list that fills it above a row of buttons.
Object& AddForm(Object& panel) {
    AddShade(panel, 0.95f);
    // The list is 1060 high and centred 70 up, so it ends at 70 - 530 = -460. That leaves room for
    // the buttons, which the forms centre at -540. They go on the panel and not in the list, and
    // so don't scroll away.
    return AddScrollList(panel, {660.f, 1060.f}, Layout::kColumn, 4.f).At(0.f, 70.f).Content();
}

// All labels are made up front and handed to the viewer in the order they stand in the list, so
// lines[0] is the top one. The frame starts hidden, and serves as both the object and the main
// part of the returned widget.
Widget<> AddLogViewer(Object& parent) {
    const auto frame = AddWell(parent, {660.f, 300.f}).Top(0.f, 330.f).Tint(kWhite.WithAlpha(0.8f)).Hidden();
    auto& viewer = frame.object.Add<LogViewer>();
    Object& list = AddScrollList(frame, {640.f, 280.f}, Layout::kColumn, 0.f).Content();
    for (int i = 0; i < LogViewer::kLines; ++i) {
        viewer.lines.push_back(AddLabel(list, {}, Style::Small, {630.f, 56.f}).AlignLeft());
    }
    return {frame.object, frame.object};
}

// The fields open with the stored values, and the two switches have handlers of their own, apart
// from the form's OK button. The rows sit in one hidden column, so whoever holds the returned
// object can show them together.
Object& AddDailySteering(Object& list) {
    const auto rows = AddColumn(list, 4.f).Hidden();
    auto& daily = rows.object.Add<FormHackDailyChallenger>();
    AddLabel(rows, Plain("Daily challenge"), Style::Caption);
    daily.ID_Boss = AddField(rows, "Boss (0-29)", Stored::TypeBossHackDailyChalenger.Get());
    daily.difficult = AddField(rows, "Difficulty (0-9)", Stored::difficultbossHackChalenger.Get());
    daily.HackChosenBoss = AddSwitch(rows, "Use this boss").Then(OP(daily, ValueChangeHackChosenBoss));
    daily.HackPlayChallenger = AddSwitch(rows, "Don't count plays").Then(OP(daily, ValueChangeHackPlayChallenger));
    return rows;
}

// Each control is placed in the list and also kept in a field of `hack`, which is how Hack_Ok can
// get at it. A new row needs both. The order of the calls is the order of the rows.
void AddCheatPanel(FormHack& hack) {
    const auto panel = AddNode(hack.object).Fill().Hidden();
    hack.panelHack = panel;
    Object& list = AddForm(panel);
    hack.goldhack = AddField(list, "Coins", 0);
    hack.gemHack = AddField(list, "Gems", 0);
    hack.levelhack = AddField(list, "Level", 1);
    hack.countCard = AddField(list, "Cards to add", 0);
    hack.XacSuatBP = AddField(list, "Drop chance", Stored::xSBP.Get());
    hack.Unlock_all = AddSwitch(list, "Unlock all levels");
    hack.HacktutorialBossEndless = AddSwitch(list, "Boss and endless tutorials done");
    hack.isNewXacSuat = AddSwitch(list, "New drop chances");
    // This switch is turned on here, while the others are left as AddToggle makes them.
    hack.isNewXacSuat->SetOn(true);
    hack.HackWin = AddSwitch(list, "Win and rocket buttons");
    hack.HackBatTu = AddSwitch(list, "Immortal button");
    hack.HackTestBoss = AddSwitch(list, "Boss test waves");
    hack.ShowTestLvOrBoss = AddSwitch(list, "Test level button");
    hack.ShowFps = AddSwitch(list, "Frame counter");
    hack.Report = AddSwitch(list, "Log viewer");
    hack.HackTime = AddSwitch(list, "Device clock");
    hack.EnableMediation = AddSwitch(list, "Ad debugger");
    hack.panelHackDailyChallenger = AddDailySteering(list);
    AddButton(panel, Hue::Green, Plain("OK"), OP(hack, Hack_Ok)).At(0.f, -540.f);
}

// "Win" and "Rocket" share a hidden column, so showing that one object shows both. "Immortal" is
// outside the pair and hidden by itself, so it can be shown without them.
void AddPlayButtons(FormHack& hack, UIGameplayManager& hud) {
    constexpr Vec2 kSize{170.f, 72.f};
    const auto column = AddColumn(hack.object, 8.f).Pin(Anchor::kTopRight, -95.f, -280.f);
    const auto pair = AddColumn(column, 8.f).Hidden();
    hack.HackSpawRocket = pair;
    hack.HackB = AddButton(pair, Hue::Indigo, Plain("Win"), OP(hud, HackWin), kSize);
    AddButton(pair, Hue::Indigo, Plain("Rocket"), OP(hud, SpawRocket), kSize);
    hack.HackBt = AddButton(column, Hue::Indigo, Plain("Immortal"), OP(hack, ToggleImmortal), kSize).Hidden();
}

// The field opens with the current number, and the same int goes to BindNumber with its range. The
// numbers bound here are all reached through `test` itself, so they don't hang on a local of the
// builder.
void AddNumber(Test& test, Object& list, const std::string& label, int& value, int lowest = 0, int highest = kAny) {
    test.BindNumber(AddField(list, label, value).main, value, lowest, highest);
}

Object& AddNotificationTest(Object& parent) {
    const auto panel = AddNode(parent).Fill().Hidden();
    auto& test = panel.object.Add<Test>();
    // The child is switched off before its part is added, so it isn't active while the panel is
    // built.
    test.notification = panel.object.AddChild("Notification").SetActive(false).Add<NotificationSetup>().object;

    Object& list = AddForm(panel);
    test.title = AddField(list, "Title:", "Hello");
    test.content = AddField(list, "Content:", "Hello World!");
    AddNumber(test, list, "Notification ID:", test.notificationID);
    test.isColor = AddSwitch(list, "Status icon background color");
    test.color = AddTextField(list);
    AddNumber(test, list, "Number of notifications:", test.delay.Count, 1);

    // These rows have a column of their own so that `test` holds them as one object. The date rows
    // below are grouped in the same way.
    const auto interval = AddColumn(list, 4.f);
    test.delayRows = interval;
    AddLabel(interval, Plain("Delay for multiple notifications"));
    AddNumber(test, interval, "Days:", test.delay.Days);
    AddNumber(test, interval, "Hours:", test.delay.Hours);
    AddNumber(test, interval, "Minutes:", test.delay.Minutes);
    AddNumber(test, interval, "Seconds:", test.delay.Seconds);

    test.scheduled = AddSwitch(list, "Notification Start Schedule");
    const auto date = AddColumn(list, 4.f);
    test.scheduleRows = date;
    // The lowest year is the one the field opens with. If that is 2030, the range is 2030 and up.
    AddNumber(test, date, "Year:", test.start.Year, test.start.Year);
    AddNumber(test, date, "Month:", test.start.Month, 1, 12);
    AddNumber(test, date, "Day:", test.start.Day, 1, 31);
    AddNumber(test, date, "Hour:", test.start.Hour, 0, 23);
    AddNumber(test, date, "Minute:", test.start.Minute, 0, 59);
    AddNumber(test, date, "Second:", test.start.Second, 0, 59);

    AddButton(panel, Hue::Blue, Plain("Close"), OP(test, Close)).At(-160.f, -540.f);
    AddButton(panel, Hue::Green, Plain("Start"), OP(test, Start)).At(160.f, -540.f);
    return panel;
}

void BuildDeveloperMode(Object& root) {
    root.Add<Canvas>(Canvas::Mode::Screen, kDeveloperOrder);
    auto& control = root.Add<Vek_DevControl>();
    AddHiddenButton(root, Anchor::kLeft, -120.f, OP(control, GotoDevMode));
    AddHiddenButton(root, Anchor::kRight, -120.f, OP(control, changFlag));

    const auto fps = AddWidget<Vek_FPS>(root, "FrameTime", {720.f, 26.f}).Top(0.f, 13.f);
    fps->style = {.size = 25.f, .align = Align::Left, .wrap = false, .bottomColor = {}};
    // Here the part is disabled and its object stays active, unlike the widgets that start with
    // Hidden.
    fps->SetEnabled(false);
    control.fps = fps;

    const auto viewer = AddLogViewer(root);
    control.reporter = viewer;
    Object& test = AddNotificationTest(root);
    // The handler keeps a reference to the panel, not a copy. The panel hangs from the same root
    // as the button that uses it.
    const Handler open{"Test.Open", {control, [&test] { test.SetActive(true); }}};
    // The button is a child of the viewer, so it can be seen only while the viewer is shown. The
    // panel it opens is a child of the root, and stays open if the viewer is hidden.
    AddButton(viewer, Hue::Indigo, Plain("Notifications"), open, {280.f, 72.f}).Bottom(0.f, -40.f);
}

}  // namespace

void AddDeveloperTools(Stage& stage) {
    auto& hack = AddScreen<FormHack>(stage);
    hack.object.SetActive(true);
    if (stage.home) stage.home->formHack = hack;

    AddHiddenButton(hack.object, Anchor::kLeft, 0.f, OP(hack, HackLV1));
    hack.hack2 = AddHiddenButton(hack.object, Anchor::kRight, 0.f, OP(hack, HackLv2));
    // The right-hand button can't be tapped at first. The left one is left as it was made.
    hack.hack2->interactable = false;

    hack.Lv_ShowRate = AddLabel(hack.object, {}, Style::Small, {700.f, 64.f}).Top(0.f, 130.f).Hidden();
    // hack.Test is set only on a stage with a home screen. Code that uses it has to allow for the
    // other stages.
    if (stage.home) {
        const Handler play = OP(*stage.controller, luachontenman, LevelCode::kFirstDesigned);
        hack.Test = AddButton(hack.object, Hue::Indigo, Plain("TEST"), play, {170.f, 72.f}).Top(0.f, 200.f).Hidden();
    }
    hack.ShowFpstxt =
        AddWidget<FrameCounter>(hack.object, "Frames", {80.f, 40.f}).Pin(Anchor::kBottomLeft, 40.f, 20.f).Hidden();
    hack.Reportter = AddLogViewer(hack.object);
    // The fields for the play buttons are likewise filled only when there is a running game, as
    // their handlers need its UIGameplayManager.
    if (stage.ingame) AddPlayButtons(hack, *stage.ingame->uiGameplayManager);
    AddCheatPanel(hack);

    // This part hangs from the kept root and not from the stage. Without the test, each stage that
    // adds its tools would add one more copy.
    if (!Vek_DevControl::Current) Scene::KeptRoot().BuildChild("DeveloperMode", BuildDeveloperMode);
}

}  // namespace hf
