/*
 * Sorts the table of endless records into tiers by difficulty and draws up to five waves from each
 * into `infoLevelRandom`. The lists share their records instead of copying them, so an `ID`
 * written through one list shows in all of them and holds only the latest numbering. `XepRanDom`
 * draws from the tiers, not from the table, so a newly read table counts only after `FillTiers`
 * has run.
 */
#include "waves/DataEndlessLevel.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <numeric>

#include "core/state/ClassPlayerPreft.h"
#include "core/util/Singleton.h"
#include "engine/base/Random.h"
#include "waves/levels/EndlessFile.h"

namespace hf {
namespace {

void NumberInOrder(const auto& waves) {
    int id = 0;
    for (const auto& wave : waves) wave->ID = id++;
}

// Shares the records of `from` that pass the test with `to`.
void Append(const InfoLevel& from, InfoLevel& to, auto wanted) {
    const auto test = [&](const auto& wave) { return wanted(*wave); };
    std::ranges::copy_if(from.basic, std::back_inserter(to.basic), test);
    std::ranges::copy_if(from.meteorite, std::back_inserter(to.meteorite), test);
    std::ranges::copy_if(from.Boss, std::back_inserter(to.Boss), test);
}

}  // namespace

void DataEndlessLevel::OnCreate() {
    if (!RegisterKept(Current, *this)) return;
    FillTiers();
    XepRanDom();
}

void DataEndlessLevel::XepRanDom() {
    spdlog::debug("Random");
    infoLevelRandom = {};
    for (const InfoLevel& tier : arrFillterLevelByDifficulty) {
        const std::vector<EndlessWave*> waves = tier.All();
        if (waves.empty()) continue;
        // Gives the tier's records the numbers from 0 to size - 1 in random order, and those
        // numbered below five are drawn: five of a tier of eight, all of a tier of three.
        RandomDS(0, int(waves.size()));
        for (std::size_t i = 0; i < waves.size(); ++i) waves[i]->ID = arrAffterRandom[i];
        Append(tier, infoLevelRandom, [](const EndlessWave& wave) { return wave.ID < kWavesPerTier; });
    }
    // Shifts each tier's numbers behind those of the easier ones: with difficulty 3, the IDs 0 to
    // 4 become 10 to 14. This has to follow the selection above, which tests the unshifted
    // numbers.
    for (EndlessWave* wave : infoLevelRandom.All()) wave->ID += kWavesPerTier * (wave->Difficulty - 1);

    for (const std::size_t count :
         {infoLevelRandom.basic.size(), infoLevelRandom.meteorite.size(), infoLevelRandom.Boss.size()})
        spdlog::debug("Data Endless = {}", count);
}

void DataEndlessLevel::ReadXML() { StartRoutine(ImPortXML()); }

Routine DataEndlessLevel::ImPortXML() {
    co_await Seconds(0.1f);
    infomationlevel = LoadEndlessLevels(info);
    // Here each kind of each level is numbered on its own from 0; `FillTiers` later overwrites
    // these numbers.
    for (const InfoLevel& level : infomationlevel) {
        NumberInOrder(level.basic);
        NumberInOrder(level.meteorite);
        NumberInOrder(level.Boss);
    }
}

void DataEndlessLevel::BeforSetRandom() {
    ClassPlayerPreft::typePlay.Set(PlayType::kEndless);
    FillTiers();
}

// The place in the array is the difficulty it collects, 0 to 10; a record with another difficulty
// lands in no tier. Each tier is emptied first, so repeated calls don't pile up duplicates.
void DataEndlessLevel::FillTiers() {
    int difficulty = 0;
    for (InfoLevel& tier : arrFillterLevelByDifficulty) {
        tier = {};
        for (const InfoLevel& level : infomationlevel)
            Append(level, tier, [&](const EndlessWave& wave) { return wave.Difficulty == difficulty; });
        NumberInOrder(tier.All());
        ++difficulty;
    }
}

void DataEndlessLevel::SetAllWavetoTestEndless() {
    infoLevelRandom = {};
    for (const InfoLevel& level : infomationlevel) Append(level, infoLevelRandom, [](const auto&) { return true; });
    NumberInOrder(infoLevelRandom.All());
}

void DataEndlessLevel::SetTypeWave() {
    for (const auto& wave : infoLevelRandom.basic) wave->TypeOfWave = typeWaveNeedTest;
}

// Draws without putting back, so each number comes up once. For (1, 4) the pool is 1, 2, 3, 4;
// drawing index 2 takes the 3 and leaves 1, 2, 4. A `soluong` of 0 leaves the result empty.
void DataEndlessLevel::RandomDS(int diembatdau, int soluong) {
    std::vector<int> left(soluong);
    std::iota(left.begin(), left.end(), diembatdau);
    arrAffterRandom.clear();
    while (!left.empty()) {
        const auto drawn = left.begin() + Random::Range(0, int(left.size()));
        arrAffterRandom.push_back(*drawn);
        left.erase(drawn);
    }
}

}  // namespace hf
