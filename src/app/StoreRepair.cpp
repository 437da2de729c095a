#include "app/StoreRepair.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "bosses/BossCatalogue.h"
#include "core/state/ClassPlayerPreft.h"
#include "meta/calendar/Calendar.h"
#include "meta/quests/Goal.h"
#include "session/fighter/FighterData.h"

namespace hf {
namespace {

using namespace ClassPlayerPreft;

constexpr int kUnbounded = std::numeric_limits<int>::max();

void Confine(const StoredInt& key, int least, int most) {
    const int stored = key.Get(), confined = std::clamp(stored, least, most);
    if (confined == stored) return;
    spdlog::warn("the saved {} was {}, and is now {}", key.Name(), stored, confined);
    key.Set(confined);
}

void RepairProgress() {
    Confine(LevelName, 0, kCampaignLevelCount);
    Confine(mandangchon, 0, kCampaignLevelCount - 1);
    Confine(typePlay, PlayType::kCampaign, PlayType::kDailyChosenFighter);
    Confine(difficulty, Difficulty::kNormal, Difficulty::kHell);
    Confine(level_boss_open, 0, kBossCount);
    Confine(showing_boss, 0, kBossCount - 1);
    Confine(IDBossChallenger, 0, kBossCount - 1);
    for (int boss = 0; boss < kBossCount; ++boss) Confine(kBossStars[boss], 0, Difficulty::kHell + 1);
    // The nearest step in range would be a paid run that nobody has paid for.
    if (Nextlevel.Get() < NextStep::kMenus || Nextlevel.Get() > NextStep::kSecondPaidDaily) Nextlevel.Delete();
}

void RepairBelongings() {
    Confine(gold, 0, kUnbounded);
    Confine(gem, 0, kUnbounded);
    for (int booster = 0; booster < kBoosterCount; ++booster) Confine(kBoosterStock[booster], 0, kUnbounded);
    for (const InfoFighter& fighter : FighterData::Records()) {
        Confine(kPower[fighter.id_Fighter], InfoFighter::kBaseLevel, fighter.MaxUpgradeDmg());
        Confine(kLimitLevel[fighter.id_Fighter], InfoFighter::kBaseLevel, fighter.MaxUpgradeWp());
        Confine(StoredInts(InfoFighter::NAME_UPGRADE_TRANSFORM)[fighter.id_Fighter], 0, fighter.maxLevelTranformer);
        // A factor that is not positive would leave every enemy standing. The home menu writes it anew, but a new
        // player is sent straight into play.
        const StoredFloat factor = kDamageFactor[fighter.id_Fighter];
        if (const float stored = factor.Get(); !std::isfinite(stored) || stored <= 0.f) {
            spdlog::warn("the saved {} was {}, and is forgotten", factor.Name(), stored);
            factor.Delete();
        }
    }
}

void RepairRewards() {
    Confine(Calendar::CountDay, 0, Calendar::kDays - 1);
    for (const auto* goals : {&Goal::Achievements(), &Goal::MainTasks(), &Goal::DailyTasks()}) {
        for (const Goal& goal : *goals) Confine(kTiersClaimed[goal.num_quest], 0, kUnbounded);
    }
}

}  // namespace

void RepairStore() {
    RepairProgress();
    RepairBelongings();
    RepairRewards();
}

}  // namespace hf
