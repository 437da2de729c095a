/*
 * Paces two guns and a pair of beams by one LaserClock while the body hops about. BeginPeriod
 * fixes the beams' aim points and starts the gun whose turn it is, if any; in a big period
 * OnUpdate drives FireType2 every frame instead. FireOrDone stops the bones and the body from
 * turning, and both Stop_Rotate and the big period write it.
 */
#include "bosses/mini/MiniBoss11.h"

#include <spdlog/spdlog.h>

#include "core/sound/SoundAndMusicController.h"
#include "engine/patterns/ShotController.h"
#include "engine/rig/Rig.h"

namespace hf {
namespace {

constexpr float kTurnRate = 5.f, kClusterHoldTime = 1.4f;
constexpr int kWarningSound = 30, kEngineSound = 41, kLowEngineSound = 42, kBeamSound = 43, kShotSound = 55;

void Arm(ShotController& gun, int count, float speed, float turn) {
    SetShotSound(gun, kShotSound);
    TuneShots(gun, count, speed, 0.f);
    // The row's acceleration goes into the turn, while TuneShots gets zero for it, so the bullets
    // curve without speeding up.
    for (Shot& shot : gun.shots) shot.accelerationTurn = turn;
}

}  // namespace

void MiniBoss11::OnSetUpBoss() {
    PauseSweep();
    ChooseRow();
    Sounds().PlaySound(kEngineSound);
    clock.pace = row.HesoSpeed;
    SetHealth(row.Health_first);
    Arm(*ctrl, row._BulletNum, row._BulletSpeed, row._AccelerationSpeed);
    Arm(*ctrl2, row._BulletNum2, row._BulletSpeed2, row._AccelerationSpeed2);
}

void MiniBoss11::OnDisableBoss() {
    DisableBoss();
    ctrl->StopShotRoutine();
    FireType2(false);
    for (const int sound : {kEngineSound, kLowEngineSound, kWarningSound, kBeamSound}) Sounds().StopSound(sound);
}

void MiniBoss11::OnUpdate() {
    BaseBoss::OnUpdate();
    if (!IsFighting()) return;
    hop.Step(object, row.HesoSpeed);
    KeepEngineRunning();
    if (clock.Step()) BeginPeriod();
    if (clock.IsBigPeriod()) {
        // While the beams burn the aim is held, to match end points that were fixed at the start
        // of the period.
        FireOrDone = clock.IsBurning();
        FireType2(FireOrDone);
    }
    if (FireOrDone) return;
    for (const Cannon& cannon : cannons) AimBoneAtFighter(*Boss, cannon.boneName);
    TurnToFighter(object, kTurnRate);
}

void MiniBoss11::KeepEngineRunning() {
    // Acts only once the current sound has ended, then flips to the other, so the two alternate
    // without overlap.
    if (Sounds().GetisPlaySound(isSound1 ? kLowEngineSound : kEngineSound)) return;
    if (isSound1) spdlog::debug("Sound2");
    isSound1 = !isSound1;
    Sounds().PlaySound(isSound1 ? kLowEngineSound : kEngineSound);
}

void MiniBoss11::BeginPeriod() {
    for (Cannon& cannon : cannons) cannon.Target2 = AimPointBeyondFighter(cannon.BeginBigLaze->Position());
    if (clock.Third() == 1) ctrl->StartShotRoutine();
    if (clock.Third() != 2) return;
    ctrl2->StartShotRoutine();
    StartRoutine(Stop_Rotate());
}

Routine MiniBoss11::Stop_Rotate() {
    FireOrDone = true;
    co_await Seconds(kClusterHoldTime);
    FireOrDone = false;
}

void MiniBoss11::FireType2(bool burning) {
    // A frame without fire resets the time, so each burning starts with its warning. With PhanXa
    // 0.5 and HesoSpeed 2 the warning lasts one second.
    TimeBefore = burning ? TimeBefore + Time::Delta() : 0.f;
    const bool warns = TimeBefore < clock.PhanXa * row.HesoSpeed;
    if (burning) {
        Sounds().StopSound(warns ? kBeamSound : kWarningSound);
        KeepSounding(warns ? kWarningSound : kBeamSound);
    }
    for (const Cannon& cannon : cannons) {
        cannon.Center->SetActive(burning);
        const Vec2 from = cannon.BeginBigLaze->Position(), to = BeamEnd(cannon.Target2);
        if (!burning) {
            cannon.beam.Clear();
        } else if (warns) {
            cannon.beam.Warn(from, to);
        } else {
            cannon.beam.Burn(from, to, kBigBeamScroll);
        }
    }
}

}  // namespace hf
