/*
 * Runs a six-second cycle: two waves of dashing minions, then a burst from shotCtrl. OnUpdate
 * starts one TypeFire1 routine per minion, and these run side by side, set apart by their number.
 * The sweep stops for the waves and resumes with the burst.
 */
#include "bosses/mini/MiniBoss2.h"

#include "bosses/BossLook.h"
#include "bosses/mini/Beat.h"
#include "bosses/mini/Moves.h"
#include "core/sound/SoundAndMusicController.h"
#include "engine/patterns/ShotController.h"
#include "engine/rig/Rig.h"
#include "engine/tween/Tween.h"

namespace hf {
namespace {

constexpr int kAimSound = 56, kDashSound = 57, kShotSound = 58;
constexpr float kCycle = 6.f, kDashTime = 2.2f;
constexpr std::array kPlacesInLine{-2.f, -1.f, 1.f, 2.f};

}  // namespace

Columns<MiniBoss2Row> MiniBoss2Row::Layout() {
    return {{"Health_first", &MiniBoss2Row::Health_first},
            {"Heso", &MiniBoss2Row::Heso},
            {"_BulletSpeed", &MiniBoss2Row::_BulletSpeed},
            {"_BulletNum", &MiniBoss2Row::_BulletNum},
            {"_AccelerationSpeed", &MiniBoss2Row::_AccelerationSpeed}};
}

void MiniBoss2::OnSetUpBoss() {
    SetShotSound(*shotCtrl, kShotSound);
    ChooseRow();
    SetHealth(row.Health_first);
    TuneShots(*shotCtrl, row._BulletNum, row._BulletSpeed, row._AccelerationSpeed);
}

void MiniBoss2::OnDisableBoss() {
    DisableBoss();
    for (const Ref<Rig>& minion : twoTwin) minion->object.SetActive(false);
}

void MiniBoss2::OnUpdate() {
    BaseBoss::OnUpdate();
    if (!IsFighting() || !CountUpTo(CountSeconds, kCycle)) return;
    look->Attack();
    // Counts 1 and 2 send minions, 3 fires the burst, and 4 sends minions again.
    if (++CountTime % 3 == 0) {
        shotCtrl->StartShotRoutine();
        ResumeSweep();
    } else {
        PauseSweep();
        for (int No = 0; No < std::ssize(twoTwin); ++No) StartRoutine(TypeFire1(No));
    }
}

Routine MiniBoss2::TypeFire1(int No) {
    const Ref<Rig> minion = twoTwin[No];
    minion->object.SetPosition(object.Position()).SetRotation(0.f).SetActive(true);
    minion->Play("idle", true);
    Tween::MoveLocalX(minion->object, kPlacesInLine[No], 1.f);
    // The minions start to aim at 0, 0.25, 0.5 and 0.75 seconds, so their dashes follow one
    // another.
    co_await Seconds(float(No) * 0.25f);

    Sounds().PlaySound(kAimSound);
    const Vec2 v_diff = FighterPosition() - minion->object.Position();
    // The direction is taken once, before the turn, and the dash uses it too, so a fighter that
    // moves during this second isn't followed.
    Tween::RotateTo(minion->object, AngleOf(v_diff) + 270.f, 1.f);
    co_await Seconds(1.f);

    Sounds().PlaySound(kDashSound);
    minion->Play("dash", false);
    Tween::Move(minion->object, DiveEnd(v_diff), row.Heso * kDashTime);
    // The last minion is done after 1.75 + 2.2 * Heso seconds. A Heso above about 1.9 would reach
    // past the six-second cycle, when the next wave may need the same minions.
    co_await Seconds(row.Heso * kDashTime);
    minion->object.SetActive(false);
}

}  // namespace hf
