/*
 * Turns a table of names into boss records, each read from its own file, and keeps them for the
 * rest of the run.
 */
#include "bosses/BossCatalogue.h"

#include <array>

namespace hf {
namespace {

// The place in this list is the id, and the mini-bosses must begin at 16 to match
// `kFirstMiniBoss`. A name put in the middle would shift the later ids and their language keys.
constexpr std::array<const char*, kBossCount> kNames{
    // Campaign bosses.
    "LV4_W9_BOSSSHOOT", "LV8_W10_BOSS", "LV12_W10_BOSS", "LV16_W10_BOSS", "LV20_W10", "LV24_W10_BOSS", "Boss_Spider",
    "BossLv44", "TheDonkeyChicken", "TheSawerChicken", "TheCloakKnightChicken", "Balut", "AstroChick",
    "TheOrvanePirateship", "BOSSLV60", "BOSS_LV28",
    // Mini-bosses.
    "MiniBoss14", "MiniBoss12", "MiniBoss13", "MiniBoss11", "MiniBoss1", "MiniBoss2", "MiniBoss8", "MiniBoss4",
    "MiniBoss5", "MiniBoss9", "MiniBoss10", "MiniBoss6", "MiniBoss3", "MiniBoss7"};

BossInfo LoadBoss(int id) {
    BossInfo boss{.id = id, .name = kNames[std::size_t(id)], .nameKey = "NameBoss" + std::to_string(id)};
    const Data file = boss.File();
    file.Require("rig", boss.rig);
    file.Require("portraitScale", boss.portraitScale);
    file.Require("music", boss.music);
    file["waveBoss"].Require("timeRun", boss.waveBoss.timeRun);
    file["waveBoss"].Require("y", boss.waveBoss.y);
    return boss;
}

}  // namespace

Data BossInfo::File() const { return Data::Load("bosses/" + name + ".json"); }

const BossInfo& BossById(int id) {
    // The first call loads every boss, and the list never changes afterwards, so references into
    // it stay valid. If a load throws, the next call tries again.
    static const auto bosses = [] {
        std::vector<BossInfo> all;
        for (int each = 0; each < kBossCount; ++each) all.push_back(LoadBoss(each));
        return all;
    }();
    return bosses.at(std::size_t(id));
}

}  // namespace hf
