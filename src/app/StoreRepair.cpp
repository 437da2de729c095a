#include "app/StoreRepair.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <variant>

#include "bosses/BossCatalogue.h"
#include "core/state/ClassPlayerPreft.h"
#include "meta/calendar/Calendar.h"
#include "meta/quests/Goal.h"
#include "meta/vip/VipStatic.h"
#include "platform/Store.h"
#include "session/fighter/FighterData.h"

namespace hf {
namespace {

using namespace ClassPlayerPreft;
using Kind = StoredRange::Kind;

constexpr double kUnbounded = std::numeric_limits<int>::max();

template <class T>
StoredRange Whole(const StoredKey<T>& key, double least, double most) {
    return {key.Name(), Kind::Whole, least, most};
}

std::string Show(const Store::Value& value) {
    return std::visit(
        [](const auto& held) {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>) {
                return fmt::format("the text \"{}\"", held);
            } else {
                return fmt::format("{}", held);
            }
        },
        value);
}

// Stores `repaired` in the place of what was stored, unless they are the same value of the same type.
template <class T>
void Keep(const std::string& key, const Store::Value& stored, T repaired) {
    if (const T* same = std::get_if<T>(&stored); same && *same == repaired) return;
    spdlog::warn("the saved {} was {}, and is now {}", key, Show(stored), repaired);
    Store::Set(key, repaired);
}

void Repair(const StoredRange& range) {
    const auto found = Store::All().find(range.key);
    if (found == Store::All().end()) return;
    const Store::Value stored = found->second;
    const bool whole = range.kind == Kind::Whole;
    // A whole number's reading is already within the integers' range, never wrapped; a real's may be infinite.
    std::optional<double> number;
    if (whole) {
        if (const auto read = Store::IntOf(stored)) number = *read;
    } else if (const auto read = Store::FloatOf(stored); read && std::isfinite(*read)) {
        number = *read;
    }
    if (!number || (range.forget && (*number < range.least || *number > range.most))) {
        spdlog::warn("the saved {} was {}, and is forgotten", range.key, Show(stored));
        Store::Delete(range.key);
        return;
    }
    const double confined = std::clamp(*number, range.least, range.most);
    if (whole) {
        Keep(range.key, stored, int(confined));
    } else {
        Keep(range.key, stored, float(confined));
    }
}

void AddProgress(std::vector<StoredRange>& ranges) {
    ranges.push_back(Whole(LevelName, 0, kCampaignLevelCount));
    ranges.push_back(Whole(mandangchon, 0, kCampaignLevelCount - 1));
    ranges.push_back(Whole(typePlay, PlayType::kCampaign, PlayType::kDailyChosenFighter));
    ranges.push_back(Whole(difficulty, Difficulty::kNormal, Difficulty::kHell));
    ranges.push_back(Whole(level_boss_open, 0, kBossCount));
    ranges.push_back(Whole(showing_boss, 0, kBossCount - 1));
    ranges.push_back(Whole(IDBossChallenger, 0, kBossCount - 1));
    for (int boss = 0; boss < kBossCount; ++boss) ranges.push_back(Whole(kBossStars[boss], 0, Difficulty::kHell + 1));
    // The nearest step in range would be a paid run that nobody has paid for.
    StoredRange next = Whole(Nextlevel, NextStep::kMenus, NextStep::kSecondPaidDaily);
    next.forget = true;
    ranges.push_back(next);
}

void AddBelongings(std::vector<StoredRange>& ranges) {
    ranges.push_back(Whole(gold, 0, kUnbounded));
    ranges.push_back(Whole(gem, 0, kUnbounded));
    for (int booster = 0; booster < kBoosterCount; ++booster)
        ranges.push_back(Whole(kBoosterStock[booster], 0, kUnbounded));
    for (const InfoFighter& fighter : FighterData::Records()) {
        const int id = fighter.id_Fighter;
        ranges.push_back(Whole(kPower[id], InfoFighter::kBaseLevel, fighter.MaxUpgradeDmg()));
        ranges.push_back(Whole(kLimitLevel[id], InfoFighter::kBaseLevel, fighter.MaxUpgradeWp()));
        ranges.push_back(Whole(StoredInts(InfoFighter::NAME_UPGRADE_TRANSFORM)[id], 0, fighter.maxLevelTranformer));
        // A factor that is not positive would leave every enemy standing. The home menu writes it anew, but a new
        // player is sent straight into play.
        ranges.push_back({kDamageFactor[id].Name(), Kind::Real, std::numeric_limits<float>::min(),
                          std::numeric_limits<float>::max(), true});
    }
}

void AddRewards(std::vector<StoredRange>& ranges) {
    ranges.push_back(Whole(Calendar::CountDay, 0, Calendar::kDays - 1));
    // The wheel's free spins: a new day sets what is left to one more than the total, which starts at one and grows by
    // each claimed VIP level's new spins; such a claim also adds one to what is left.
    int spins = 1;
    for (int level = 1; level <= VipStatic::kTopLevel; ++level) spins += VipStatic::LevelAt(level).receiveTimespin;
    ranges.push_back(Whole(VipStatic::TotalSpin, 1, spins));
    ranges.push_back(Whole(CurrentSpin, 0, spins + 1 + VipStatic::kTopLevel));
    for (const auto* goals : {&Goal::Achievements(), &Goal::MainTasks(), &Goal::DailyTasks()}) {
        for (const Goal& goal : *goals) ranges.push_back(Whole(kTiersClaimed[goal.num_quest], 0, kUnbounded));
    }
}

// Only a campaign level or a boss fight has a next one: after any other play, the home scene would be left with
// nothing open.
void RepairNextStep() {
    if (!Nextlevel.Exists() || Nextlevel.Get() != NextStep::kNextLevel) return;
    if (const int play = typePlay.Get(); play == PlayType::kCampaign || play == PlayType::kBoss) return;
    spdlog::warn("the saved {} asks for the next level of play type {}, which has none, and is forgotten",
                 Nextlevel.Name(), typePlay.Get());
    Nextlevel.Delete();
}

}  // namespace

std::vector<StoredRange> StoredRanges() {
    std::vector<StoredRange> ranges;
    AddProgress(ranges);
    AddBelongings(ranges);
    AddRewards(ranges);
    return ranges;
}

void RepairStore() {
    for (const StoredRange& range : StoredRanges()) Repair(range);
    RepairNextStep();
}

}  // namespace hf
