/*
 * Loads the fighters' records from JSON once, on first use, and turns stored upgrade levels into
 * the power and bonus that go into a shot's damage.
 */
#include "session/fighter/FighterData.h"

#include "core/state/ClassPlayerPreft.h"
#include "core/state/SessionState.h"
#include "engine/base/Data.h"

namespace hf {
namespace {

std::vector<InfoFighter> LoadRecords() {
    const Data table = Data::Load("fighters/fighters.json");
    if (table.Size() != kFighterCount) table.Fail("needs a record for each of the seven fighters");
    auto records = table.As<std::vector<InfoFighter>>();
    // A record's place in the table becomes its number, so reordering the table would tie the
    // stored counters to other fighters.
    for (int id = 0; InfoFighter & record : records) record.id_Fighter = id++;
    return records;
}

}  // namespace

const std::vector<InfoFighter>& FighterData::Records() {
    static const std::vector<InfoFighter> records = LoadRecords();
    return records;
}

float FighterData::GetDameFighter(int NoFighter) const {
    if (Playing(PlayType::kDailyChosenFighter)) return float(arrInfoFighter.at(NoFighter).MaxUpgradeDmg());
    return float(ClassPlayerPreft::GetPower(NoFighter));
}

float FighterData::DameIncrease(int noHero) const {
    const InfoFighter& fighter = arrInfoFighter.at(noHero);
    const auto bonusAt = [&](int level) {
        return float(fighter.dameIncreaseAfterUnlock) / 100.f +
               float(level * fighter.dameIncreeseEachCardUpgrade) / 100.f;
    };
    if (LendsTransformer()) return bonusAt(fighter.maxLevelTranformer);
    // While the transformer is locked, the stored 0 cancels the bonus. Unlocked at level 3, with
    // 20 percent and 5 more a level, it gives 0.20 + 0.15 = 0.35.
    return float(ClassPlayerPreft::kTransformed[noHero].Get()) * bonusAt(fighter.GetUpgradeTransform());
}

}  // namespace hf
