#pragma once

#include <vector>

#include "core/state/StoredKey.h"
#include "services/Gifts.h"

namespace hf {

// 1 while the weekly VIP pack doubles the rewards of the ordinary daily tasks.
inline constexpr StoredFlag kDoubleDailyTasks{"X2DailyTask"};
// By the counter of a goal: how many of its tiers have been claimed.
inline constexpr StoredInts kTiersClaimed{"LVQ"};

// A stored counter with a ladder of tiers to claim: a row of `data/prizes/goals.json`.
struct Goal {
    enum class Kind { Achievement, DailyTask, MainTask };
    // Where its go button leads.
    enum class Place { Nowhere, Campaign, Boss, Endless, LuckyWheel, LuckyBox, Fighter, Free };
    struct Tier {
        int target = 0;
        std::vector<Gift> rewards;
    };

    static const std::vector<Goal>& Achievements();
    // The three that count the daily tasks claimed.
    static const std::vector<Goal>& MainTasks();
    // The twenty from which each day's are drawn.
    static const std::vector<Goal>& DailyTasks();

    int num_quest = 0;
    Kind kind = Kind::Achievement;
    Place TypeOfAchievement = Place::Nowhere;
    std::vector<Tier> tiers;
    // Above 0, the counter is the best time to this wave of endless mode, and has to be below the target.
    int wave = 0;

    bool IsTime() const { return wave > 0; }
    bool HasTime() const;
    int Counter() const;
    bool IsComplete() const;
    // The tier to be claimed next, or the last of a complete goal.
    const Tier& CurrentTier() const;
    bool IsClaimable() const;
    // The factor on its rewards.
    int X2DailyTask() const;

    // Drops a time whose wave the endless record has not reached.
    void CheckLevel() const;
    // Grants the current tier, moves on to the next, and returns what was granted.
    std::vector<Gift> Claim() const;
};

// Clears the daily counters and tiers, and draws another day's tasks.
void DrawDailyTasks();
// Whether this one of `Goal::DailyTasks` is among today's eight.
bool IsTaskOfToday(int row);

}  // namespace hf
