/*
 * Assembles the quests page with its two tabs, daily tasks and achievements. Both tabs build their
 * rows from the same helpers: AddPlate creates the card and its Controller_Each_Quest for one
 * goal, and the others add rewards, progress and buttons and record them in that row. The row then
 * has what it needs to display its goal and to react to presses. Daily tasks are a screen of their
 * own inside the page's body, while achievements are a plain list.
 */
#include "meta/quests/Controller_Each_Quest.h"
#include "meta/quests/FormAchievement.h"
#include "meta/quests/FormDailyTask.h"
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"

namespace hf {
namespace {

using Row = Controller_Each_Quest;

// Insets from the top that keep the lists clear of what is above. The main tasks are 320 high and
// centred at 218, so they end at 378, and 392 leaves a gap of 14.
constexpr float kTabsHeight = 104.f, kMainTasksHeight = 392.f;

// The row is a component of the plate, so the reference stays good as long as the plate exists.
Row& AddPlate(Object& parent, const Goal& goal, Vec2 size) {
    const auto plate = AddCard(parent, size);
    Row& row = plate.object.Add<Row>(goal);
    // A second card of the same size, added before any content, gives the plate another colour
    // when shown.
    row.NoteBookGet = AddCard(plate, size, Hue::Violet);
    return row;
}

// Appends to the row's rewards, so the order of calls sets which reward a slot shows.
Widget<Image> AddReward(Row& row, Object& parent, float side) {
    const auto slot = AddRewardSlot(parent, {}, 0, side);
    row.rewards.push_back({slot, slot.Icon(), slot.Label()});
    return slot;
}

// Returns the place of the bar, which a time goal leaves to the text alone.
Widget<> AddProgress(Row& row, float width) {
    const auto place = AddNode(row.object);
    const auto bar = AddProgressBar(place, {width, 40});
    row.bar = bar;
    row.bieudoImage = bar;
    // A child of the place and not of the bar, so the text remains when the bar is hidden.
    row.progressText = AddLabel(place, {}, Style::Value, {width - 8, 36}).FontSize(24);
    return place;
}

// Returns the place that the two buttons and the mark share.
Widget<> AddActions(Row& row, Hue goHue, const Words& goWords, Vec2 size) {
    // The order of these children is relied on: AddMainTask fetches the label as child 2.
    const auto place = AddNode(row.object);
    row.UnGetbtn = AddButton(place, goHue, goWords, OP(row, Go, row.goal.num_quest), size);
    row.Getbtn = AddButton(place, Hue::Green, "Get", OP(row, PressGet, row.goal.num_quest), size).With<Pulse>(0.03f);
    row.NoteBookComplete = AddLabel(place, "Complete", Style::Heading, size).FontSize(30).Tint(kGreenText);
    return place;
}

Row& AddGoalRow(Object& list, const Goal& goal) {
    Row& row = AddPlate(list, goal, {696, 144});
    AddIcon(row.object, "icons/tick", 72).At(-276, 2);
    // Lies exactly over the tick added before it, so the tick can show once the slot is hidden.
    const auto reward = AddReward(row, row.object, 116).At(-276, 2);
    row.x2Badge = AddSticker(reward, Plain("x2"), Hue::Red, 64).At(38, 44);
    row.nameQuestText = AddLabel(row.object, {}, Style::Body, {376, 72}).FontSize(27).AlignLeft().At(-16, 26);
    AddProgress(row, 376).At(-16, -34);
    AddActions(row, Hue::Blue, "Go", {152, 84}).At(260, 0);
    return row;
}

Row& AddMainTask(Object& parent, const Goal& goal) {
    Row& row = AddPlate(parent, goal, {226, 320});
    row.withProgressWord = false;
    row.nameQuestText = AddLabel(row.object, {}, Style::Body, {206, 64}).FontSize(23).Top(0, 42);
    const auto rewards = AddRow(row.object, 4).Top(0, 128);
    // Makes as many slots as the first tier has rewards, so the goal must have at least one tier.
    for (std::size_t i = 0; i < goal.tiers.front().rewards.size(); ++i) AddReward(row, rewards, 100);
    AddProgress(row, 200).Top(0, 204);
    // Hangs the tick on the "Complete" label, child 2, so that it appears and vanishes with it.
    AddIcon(AddActions(row, Hue::Grey, "Get", {200, 80}).Bottom(0, 52).object.Child(2), "icons/tick", 96).At(0, 120);
    return row;
}

void AddDailyTasks(Stage& stage, FormAchievement& screen, Object& body) {
    auto& form = AddScreen<FormDailyTask>(body);
    form.object.Stretch(0, kTabsHeight);
    // Registered twice, in the home registry and in the page that holds it.
    stage.home->formDailyTask = screen.formDailyTask = form;

    AddLabel(form.object, "rewarDailyTask", Style::Caption, {380, 0}).AlignLeft().Top(-150, 26);
    screen.sprLight = "menus/crown.lit";
    screen.sprDark = "menus/crown.unlit";
    screen.imgShowX2DailyGift = AddIcon(form.object, screen.sprDark, 48).Top(318, 24);
    screen.txtX2Reward = AddLabel(form.object, "x2Reward", Style::Caption, {250, 0}).AlignRight().Top(164, 26);

    // Three plates of 226 with two gaps of 9 make 696, the width of the rows in the list below.
    const auto mainTasks = AddRow(form.object, 9).Top(0, 218);
    for (const Goal& goal : Goal::MainTasks()) form.mainQuest.push_back(AddMainTask(mainTasks, goal));

    const auto list = AddScrollList(form.object, {}, Layout::kColumn, 8).Fill(0, kMainTasksHeight);
    for (const Goal& goal : Goal::DailyTasks()) {
        form.allDailyTask.push_back(AddGoalRow(list.Content(), goal));
        // Rows are made for every possible daily task and start inactive, so the form can turn on
        // those it wants without building any.
        form.allDailyTask.back()->object.SetActive(false);
    }
}

}  // namespace

void AddFormAchievement(Stage& stage) {
    auto [form, body, title, back] = AddPage<FormAchievement>(stage, "QuestsTitle");
    stage.home->formAchievement = form;

    const auto daily = AddTab(body, "DailyTasksTab", OP(form, DailyTaskBtn), {340, 84}).Top(-176, 54);
    form.btnDailyTask = daily.Mark();
    form.objNoteDaily = AddBadge(daily.Face());
    const auto achievements = AddTab(body, "AchievementsTab", OP(form, AchievementBtn), {340, 84}).Top(176, 54);
    form.btnAchievement = achievements.Mark();
    form.objNoteAchievement = AddBadge(achievements.Face());

    AddDailyTasks(stage, form, body);
    // Hidden at first, so the page opens on the daily tasks.
    const auto list = AddScrollList(body, {}, Layout::kColumn, 8).Fill(0, kTabsHeight).Hidden();
    form.objGroupAchi = list;
    // The form gets no list of these rows; they are reached through the group that holds them.
    for (const Goal& goal : Goal::Achievements()) AddGoalRow(list.Content(), goal);
}

}  // namespace hf
