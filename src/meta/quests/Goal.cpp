/*
 * Reads the goal ladders from JSON once and keeps all that changes in stored counters, so the
 * goals themselves stay constant. A goal's num_quest is the index both of its counter and of its
 * number of claimed tiers, which picks the current tier. CheckLevel and Claim are const, yet write
 * to the store. DrawDailyTasks shuffles the rows within each pool, and IsTaskOfToday looks for a
 * row in the places shown.
 */
#include "meta/quests/Goal.h"

#include <algorithm>
#include <numeric>

#include "core/state/ClassPlayerPreft.h"
#include "engine/base/Data.h"
#include "engine/base/Random.h"

namespace hf {
namespace {

using ClassPlayerPreft::kQuest;

// Today's order of the rows, within each pool.
constexpr StoredInts kTaskOrder{"NoOfQuest"};
// Both ends are cleared, 23 counters in all. A goal that is to start afresh each day needs its
// counter in this range.
constexpr int kFirstDailyCounter = 100, kLastDailyCounter = 122;
// High, since a time has to be below its target: 0 would pass any.
constexpr int kNoTime = 100000;

struct Pool {
    int first, size, shown;
};
// The pools cover rows 0 to 19 without a gap, and 5 + 2 + 1 + 0 makes the day's eight. A row
// outside them is never drawn.
constexpr Pool kPools[] = {{0, 8, 5}, {8, 6, 2}, {14, 3, 1}, {17, 3, 0}};

Goal::Place ReadPlace(const Data& name) {
    // In the order of Goal::Place, since the position found is cast to it: "boss" is at 2, as is
    // Place::Boss.
    constexpr std::string_view kNames[] = {"", "campaign", "boss", "endless", "wheel", "boxes", "fighters", "free"};
    const auto found = std::ranges::find(kNames, name.String());
    if (found == std::end(kNames)) name.Fail("is no place to go to");
    return Goal::Place(found - kNames);
}

Goal::Tier ReadTier(const Data& row) {
    // A target, then pairs of key and amount: [10, "gem", 5, "gold", 100] has two rewards.
    Goal::Tier tier{row[0].Int(), {{row[1].String(), row[2].Int()}}};
    for (int i = 3; i < row.Size(); i += 2) tier.rewards.push_back({row[i].String(), row[i + 1].Int()});
    if (tier.target <= 0) row.Fail("needs a target above 0");
    return tier;
}

std::vector<Goal> ReadGoals(std::string_view list, Goal::Kind kind) {
    std::vector<Goal> goals;
    for (const Data& row : Data::Load("prizes/goals.json")[list].Items()) {
        row.AllowOnly({"counter", "go", "wave", "tiers"});
        Goal& goal = goals.emplace_back();
        goal.kind = kind;
        row.Require("counter", goal.num_quest);
        row.Optional("wave", goal.wave);
        if (row.Has("go")) goal.TypeOfAchievement = ReadPlace(row["go"]);
        for (const Data& tier : row["tiers"].Items()) goal.tiers.push_back(ReadTier(tier));
        if (goal.tiers.empty()) row.Fail("needs a tier");
    }
    return goals;
}

// Stores a random order of the pool's rows.
void RandomDS(const Pool& pool) {
    std::vector<int> remaining(pool.size);
    std::iota(remaining.begin(), remaining.end(), pool.first);
    for (int place = pool.first; !remaining.empty(); ++place) {
        // Erasing each pick keeps a row from coming up twice. Pool {8, 6, 2} fills places 8 to 13
        // with rows 8 to 13 in some order, and the rows at places 8 and 9 are shown.
        const auto pick = remaining.begin() + Random::Range(0, int(remaining.size()));
        kTaskOrder[place].Set(*pick);
        remaining.erase(pick);
    }
}

}  // namespace

const std::vector<Goal>& Goal::Achievements() {
    static const auto goals = ReadGoals("achievements", Kind::Achievement);
    return goals;
}

const std::vector<Goal>& Goal::MainTasks() {
    static const auto goals = ReadGoals("mainTasks", Kind::MainTask);
    return goals;
}

const std::vector<Goal>& Goal::DailyTasks() {
    static const auto goals = ReadGoals("dailyTasks", Kind::DailyTask);
    return goals;
}

bool Goal::HasTime() const { return ClassPlayerPreft::GetHighScore(ClassPlayerPreft::kEndlessRecord) >= wave; }

int Goal::Counter() const { return kQuest[num_quest].Get(); }

bool Goal::IsComplete() const { return kTiersClaimed[num_quest].Get() >= int(tiers.size()); }

const Goal::Tier& Goal::CurrentTier() const {
    return IsComplete() ? tiers.back() : tiers.at(kTiersClaimed[num_quest].Get());
}

bool Goal::IsClaimable() const {
    if (IsComplete()) return false;
    // With a target of 10, a count is enough at 10, but a time only at 9.
    return IsTime() ? HasTime() && Counter() < CurrentTier().target : Counter() >= CurrentTier().target;
}

int Goal::X2DailyTask() const { return kind == Kind::DailyTask && kDoubleDailyTasks.Get() ? 2 : 1; }

void Goal::CheckLevel() const {
    if (IsTime() && !HasTime()) kQuest[num_quest].Set(kNoTime);
}

// The caller has to test IsClaimable: on a complete goal this would grant the last tier again. The
// rewards are copied because the doubling must not reach the shared tiers.
std::vector<Gift> Goal::Claim() const {
    std::vector<Gift> gifts = CurrentTier().rewards;
    for (Gift& gift : gifts) gift.amount *= X2DailyTask();
    EarnGifts(gifts);
    kTiersClaimed[num_quest].Add(1);
    if (kind != Kind::Achievement) {
        for (const Goal& mainTask : MainTasks()) kQuest[mainTask.num_quest].Add(1);
    }
    return gifts;
}

void DrawDailyTasks() {
    for (int counter = kFirstDailyCounter; counter <= kLastDailyCounter; ++counter) {
        kQuest[counter].Set(0);
        kTiersClaimed[counter].Set(0);
    }
    for (const Pool& pool : kPools) RandomDS(pool);
}

bool IsTaskOfToday(int row) {
    for (const Pool& pool : kPools) {
        for (int place = pool.first; place < pool.first + pool.shown; ++place) {
            if (kTaskOrder[place].Get() == row) return true;
        }
    }
    return false;
}

}  // namespace hf
