/*
 * Gives the larger bosses their behaviours, settings and guns from the boss's data file. The first
 * five share a gun cycle with scripted bullets; the others use looping shot controllers on child
 * objects. In both cases the firing signal also makes the boss's look attack. Pattern bosses get
 * their guns switched off, for the behaviour to choose from.
 */
#include "bosses/campaign/LV24_W10_BOSS.h"
#include "bosses/campaign/MultiGunBosses.h"
#include "bosses/campaign/PatternBoss.h"
#include "bosses/campaign/ThreeGroupBosses.h"
#include "scenes/bosses/BossBody.h"
#include "scenes/bosses/BossBuilders.h"
#include "scenes/bosses/BossBullets.h"
#include "scenes/bosses/PatternGuns.h"

namespace hf {
namespace {

void AttackOn(Signal<int>& firing, BossLook& look) {
    firing.Connect(look, [&look](int) { look.Attack(); });
}

// The behaviour is returned so that the caller can fill in its muzzles or guns, which differ
// between bosses.
template <class Behaviour>
Behaviour& AddGunCycle(BossBody& body) {
    auto& boss = body.Add<Behaviour>();
    boss.bulletTemplate = ScriptedBulletTemplate();
    for (const Data& picture : body.file["bullets"].Items()) boss.imagebuletBoss.emplace_back(picture.String());
    AttackOn(boss.gunFired, body.look);
    return boss;
}

ShotController& AddLoopingGun(BossBody& body, std::string name, std::vector<Shot> shots) {
    ShotController& gun = AddPatternGun(body.root, std::move(name), std::move(shots), true);
    AttackOn(gun.shotStarted, body.look);
    return gun;
}

// A boss's shots at one difficulty: faster, closer together, and with more ways in as many lines.
std::vector<Shot> AtDifficulty(std::vector<Shot> shots, const Data& difficulty) {
    const float speed = difficulty["speed"].Float();
    for (Shot& shot : shots) {
        shot.bulletSpeed *= speed;
        shot.randomSpeedMin *= speed;
        shot.randomSpeedMax *= speed;
        shot.afterDelay *= difficulty["delay"].Float();
        // A shot of fewer than two ways has no fan to widen and keeps its bullet count. This also
        // keeps a zero out of the division below.
        if (shot.wayNum < 2) continue;
        // Lines are counted before the ways change: 12 bullets in 3 ways are 4 lines, and 2 extra
        // ways make that 4 * 5 = 20 bullets. A remainder is dropped, so 13 bullets also give 20.
        const int lines = shot.bulletNum / shot.wayNum;
        shot.wayNum += difficulty["extraWays"].Int();
        shot.bulletNum = lines * shot.wayNum;
    }
    return shots;
}

PatternBoss::RandomScaling ReadScaling(const Data& data) {
    using enum PatternBoss::RandomScaling;
    if (data.String() == "LowerEndSquared") return LowerEndSquared;
    if (data.String() == "LowerEnd") return LowerEnd;
    if (data.String() == "BothEnds") return BothEnds;
    data.Fail("must be LowerEndSquared, LowerEnd or BothEnds");
}

}  // namespace

void BuildLV4_W9_BOSSSHOOT(BossBody& body) {
    body.file.Require("muzzle", AddGunCycle<LV4_W9_BOSSSHOOT>(body).vitriban);
}

void BuildLV8_W10_BOSS(BossBody& body) { body.file.Require("muzzle", AddGunCycle<LV8_W10_BOSS>(body).vitriban); }

void BuildLV12_W10_BOSS(BossBody& body) {
    auto& boss = AddGunCycle<LV12_W10_BOSS>(body);
    body.file.Require("muzzle", boss.mid);
    body.file.Require("sideMuzzle", boss.right);
    // The file gives one side and the other mirrors it, so x = 1.2 becomes -1.2.
    boss.left = {-boss.right.x, boss.right.y};
}

void BuildLV16_W10_BOSS(BossBody& body) {
    auto& boss = AddGunCycle<LV16_W10_BOSS>(body);
    body.file.Require("guns", boss.thongtinBossNhieudans);
    body.file.Require("sideMuzzle", boss.right);
    boss.left = {-boss.right.x, boss.right.y};
}

void BuildLV20_W10(BossBody& body) { body.file.Require("guns", AddGunCycle<LV20_W10>(body).thongtinBossNhieudans); }

void BuildLV24_W10_BOSS(BossBody& body) {
    auto& boss = body.Add<LV24_W10_BOSS>();
    body.file.Require("shots", boss.templateBossDailyChallenger2);
    // Starts without shots; the behaviour holds the sets read above.
    boss.shotCtrl = AddLoopingGun(body, "Gun", {});
}

void BuildPatternBoss(BossBody& body) {
    const Data& file = body.file;
    auto& boss = body.Add<PatternBoss>();
    const auto shots = file["shots"].As<std::vector<Shot>>();
    if (file.Has("difficulties")) {
        // Each difficulty gets its own gun with a scaled copy, so a gun's index is its row in the
        // file.
        for (const Data& difficulty : file["difficulties"].Items())
            boss.shotCtrls.push_back(AddLoopingGun(body, "Gun", AtDifficulty(shots, difficulty)));
    } else {
        boss.shotCtrls.push_back(AddLoopingGun(body, "Gun", shots));
        boss.rowScaledDelays = std::size_t(file["rowScaledDelays"].Int());
    }
    // The daily gun below isn't in this list and is switched off by itself.
    for (const auto& gun : boss.shotCtrls) gun->object.SetActive(false);

    if (!file.Has("challenge")) return;
    file.Require("challenge", boss.templateBossDailyChallenger2);
    boss.randomScaling = ReadScaling(file["randomScaling"]);
    // Without a setting, the count covers every shot.
    boss.pacedDelays = std::size_t(file.Get("pacedDelays", int(shots.size())));
    boss.templateBoss = AddLoopingGun(body, "DailyGun", shots);
    boss.templateBoss->object.SetActive(false);
}

}  // namespace hf
