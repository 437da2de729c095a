/*
 * Starts one shot controller for the fight, either the daily one or the one for the difficulty.
 * The daily pace is written into the controller's own shots, so it is remembered in appliedPace
 * and taken out again when the boss is disabled.
 */
#include "bosses/campaign/PatternBoss.h"

#include "engine/patterns/ShotController.h"

namespace hf {

void PatternBoss::OnSetUpBoss() {
    ShotController& gun = templateBoss && IsDailyChallenge() ? SetUpDailyFight() : SetUpRowFight();
    gun.object.SetActive(true);
    gun.StartShotRoutine();
}

ShotController& PatternBoss::SetUpDailyFight() {
    // The base rows stop at the third difficulty, and have no say here.
    thongtin = {};
    BeGinSetUpBoss();
    templateBossDailyChallenger2.Blend();
    const BossSPIDER& row = templateBossDailyChallenger2.For(dokho);
    SetScaledHealth(row.health);
    appliedPace = row.heso;
    SetTemRaidBoss(appliedPace);
    return *templateBoss;
}

ShotController& PatternBoss::SetUpRowFight() {
    BeGinSetUpBoss();
    // A difficulty beyond the rows has been logged with them.
    ShotController& gun = *shotCtrls.at(std::size_t(std::clamp(dokho, 0, int(shotCtrls.size()) - 1)));
    for (std::size_t i = 0; i < rowScaledDelays; ++i) gun.shots.at(i).afterDelay *= BaseRow().FireRate1;
    return gun;
}

void PatternBoss::SetTemRaidBoss(float heso) const {
    for (std::size_t i = 0; i < templateBoss->shots.size(); ++i) {
        Shot& shot = templateBoss->shots[i];
        if (i < pacedDelays) shot.afterDelay /= heso;
        if (!shot.HasRandomSpeed()) {
            shot.bulletSpeed *= heso;
            continue;
        }
        // With LowerEndSquared and a pace of 1.2, the lower end grows by 1.44 and the upper end
        // stays.
        shot.randomSpeedMin *= randomScaling == RandomScaling::LowerEndSquared ? heso * heso : heso;
        if (randomScaling == RandomScaling::BothEnds) shot.randomSpeedMax *= heso;
    }
}

void PatternBoss::OnDisableBoss() {
    DisableBoss();
    for (const auto& gun : shotCtrls) gun->object.SetActive(false);
    // The inverse pace undoes the scaling: at 1.25, a speed of 4 became 5, and 5 times 0.8 is 4
    // again. Resetting the pace to 1 makes a second disable harmless.
    if (templateBoss) SetTemRaidBoss(1.f / std::exchange(appliedPace, 1.f));
}

}  // namespace hf
