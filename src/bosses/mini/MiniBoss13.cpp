/*
 * Fires aimed shots and launches volleys of homing missiles one by one. OnUpdate runs two timers:
 * Runtime makes a volley due, and Runtime2, which grows only while Fire2 is set, spaces the calls
 * of LaunchNext. OnMissileEnded closes the loop, choosing by the parity of chanle between
 * restarting the shots and DefaultState, which makes another volley due.
 */
#include "bosses/mini/MiniBoss13.h"

#include "bosses/mini/BulleBoss13.h"
#include "bosses/mini/Moves.h"
#include "engine/patterns/ShotController.h"
#include "engine/rig/Rig.h"
#include "session/Done_GameController.h"

namespace hf {
namespace {

// Each missile's turn rate and speed. They differ so that a volley spreads out.
constexpr std::array<float, MiniBoss13::kMissiles> kTemplateVeloSpeed{165.f, 170.f, 155.f, 175.f, 170.f, 156.f};
constexpr std::array<float, MiniBoss13::kMissiles> kTemplateVelo{2.f, 2.05f, 1.95f, 2.1f, 1.9f, 2.f};
constexpr float kMissileLife = 6.f;
constexpr Vec2 kLaunchOffset{0.f, 1.f};

}  // namespace

Columns<MiniBoss13Row> MiniBoss13Row::Layout() {
    using Row = MiniBoss13Row;
    return {{"Health_first", &Row::Health_first},
            {"HesoSpeed", &Row::HesoSpeed},
            {"HealthOfBullet", &Row::HealthOfBullet},
            {"_BulletSpeed", &Row::_BulletSpeed},
            {"_BulletNum", &Row::_BulletNum, RowBlend::Kept},
            {"_AccelerationSpeed", &Row::_AccelerationSpeed}};
}

void MiniBoss13::OnSetUpBoss() {
    IdleOnEvent(*Boss, "rest");
    ChooseRow();
    DefaultState();
    heso = row.HesoSpeed;
    SetHealth(row.Health_first);
    TuneShots(*ctrl, row._BulletNum, row._BulletSpeed, row._AccelerationSpeed);
    for (std::size_t i = 0; i < bulleBoss13s.size(); ++i) {
        BulleBoss13& missile = *bulleBoss13s[i];
        missile.closest = controller->fighter;
        missile.MauBullet = row.HealthOfBullet;
        // With heso 2 the first missile gets a turn rate of 82.5, a speed of 1 and a life of 3.
        missile.velospeed = kTemplateVeloSpeed[i] / heso;
        missile.velo = kTemplateVelo[i] / heso;
        missile.Wait1 = kMissileLife / heso;
    }
    ctrl->StartShotRoutine();
}

void MiniBoss13::OnDisableBoss() {
    DisableBoss();
    DefaultState();
}

void MiniBoss13::DefaultState() {
    // Puts the timer exactly on the limit; while heso stays the same, the next frame's time
    // carries it over.
    Runtime = Firerate * heso;
    ctrl->StopShotRoutine();
}

void MiniBoss13::OnMissileEnded() {
    if (!IsFighting() || !controller->Game_state) return;
    // An inactive object takes the second branch even at an even count, so no shots start.
    chanle % 2 == 0 && object.IsActive() ? ctrl->StartShotRoutine() : DefaultState();
}

void MiniBoss13::OnUpdate() {
    BaseBoss::OnUpdate();
    if (!IsFighting()) return;
    Runtime += Time::Delta();
    if (Runtime > Firerate * heso) {
        Runtime = 0.f;
        Fire2 = true;
        CountBigBullet = 0;
    }
    // Reset at each launch and still between volleys, this timer makes the first missile wait as
    // long as the others: with Firerate2 0.5 and heso 2, one second.
    if (Fire2) Runtime2 += Time::Delta();
    if (Runtime2 > Firerate2 * heso) LaunchNext();
    for (const std::string& bone : boneNames) AimBoneAtFighter(*Boss, bone);
}

void MiniBoss13::LaunchNext() {
    Runtime2 = 0.f;
    if (CountBigBullet == 0) {
        Boss->Play("attack", true);
        PauseSweep();
    }
    bulleBoss13s.at(CountBigBullet)->object.SetPosition(Boss->object.Position() + kLaunchOffset).SetActive(true);
    if (++CountBigBullet < kMissiles) return;
    Fire2 = false;
    ResumeSweep();
    ++chanle;
}

}  // namespace hf
