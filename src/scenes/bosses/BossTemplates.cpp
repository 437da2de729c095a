/*
 * Turns boss ids into templates and hands them to the stage. A template first assembles the common
 * body from the catalogue entry, then calls the builder that the table holds for the id, which
 * adds the behaviour and guns. AddBosses fills the spawner and links it with the mover and the
 * wave manager.
 */
#include "scenes/bosses/BossTemplates.h"

#include <array>

#include "bosses/BOSS.h"
#include "scenes/Assemblies.h"
#include "scenes/Stage.h"
#include "scenes/bosses/BossBody.h"
#include "scenes/bosses/BossBuilders.h"
#include "waves/InfoWave.h"
#include "waves/WaveManager.h"

namespace hf {
namespace {

// By boss id.
constexpr std::array<void (*)(BossBody&), kBossCount> kBuilders{
    // 0 to 5.
    BuildLV4_W9_BOSSSHOOT, BuildLV8_W10_BOSS, BuildLV12_W10_BOSS, BuildLV16_W10_BOSS, BuildLV20_W10, BuildLV24_W10_BOSS,
    // 6 to 15.
    BuildPatternBoss, BuildPatternBoss, BuildPatternBoss, BuildPatternBoss, BuildPatternBoss, BuildPatternBoss,
    BuildPatternBoss, BuildPatternBoss, BuildPatternBoss, BuildPatternBoss,
    // 16 to 29.
    BuildMiniBoss14, BuildMiniBoss12, BuildMiniBoss13, BuildMiniBoss11, BuildMiniBoss1, BuildMiniBoss2, BuildMiniBoss8,
    BuildMiniBoss4, BuildMiniBoss5, BuildMiniBoss9, BuildMiniBoss10, BuildMiniBoss6, BuildMiniBoss3, BuildMiniBoss7};

}  // namespace

Template<Done_DestroyByContact> BossTemplate(int id) {
    const BossInfo& info = BossById(id);
    // The entry is captured by reference and read when an object is built, so it has to outlive
    // the template.
    return {info.name, [&info](Object& root) {
                BossBody body(root, info);
                kBuilders[std::size_t(info.id)](body);
            }};
}

void AddBosses(Stage& stage) {
    InfoWave& spawner = *stage.waves->infoWave;
    auto& mover = stage.root.AddChild("BossMover").Add<BOSS>();
    mover.EnemyLevel12Controll = spawner;
    for (int id = 0; id < kBossCount; ++id) {
        // Pushed in id order, to match the prefab slots.
        mover.waveBoss.push_back(BossById(id).waveBoss);
        spawner.arrBossPrefab.at(std::size_t(id)) = BossTemplate(id);
    }
    stage.waves->boss = mover;
}

}  // namespace hf
