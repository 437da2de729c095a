/*
 * A routine moves the blades through a cycle of orbit, outward spiral and inward spiral, and
 * starts the guns as each cycle begins. Bombs run on a separate clock in OnUpdate, and the routine
 * reaches it through ChophepThaBom alone. The flag is down for the first 6 seconds of a cycle and
 * up for the other 15.
 */
#include "bosses/mini/MiniBoss6.h"

#include "bosses/BossLook.h"
#include "bosses/mini/Moves.h"
#include "core/sound/SoundAndMusicController.h"
#include "engine/draw/Sprite.h"
#include "engine/patterns/ShotController.h"
#include "formations/Points.h"
#include "session/Done_GameController.h"
#include "session/units/MoveInLine.h"

namespace hf {
namespace {

constexpr int kShotSound = 59, kBombSound = 60, kOutwardSound = 61, kInwardSound = 62;
constexpr float kSpiralGrowth = 0.5f, kBombInterval = 1.f, kBombSpeed = -5.f;

}  // namespace

Columns<MiniBoss6Row> MiniBoss6Row::Layout() {
    return {{"Health_first", &MiniBoss6Row::Health_first},
            {"GravitiScale", &MiniBoss6Row::GravitiScale},
            {"_BulletNum", &MiniBoss6Row::_BulletNum, RowBlend::Kept},
            {"_BulletSpeed", &MiniBoss6Row::_BulletSpeed},
            {"_AccelerationSpeed", &MiniBoss6Row::_AccelerationSpeed}};
}

void MiniBoss6::OnSetUpBoss() {
    ChooseRow();
    ring.Spin();
    ring.LayOut();
    SetHealth(row.Health_first);
    SetShotSound(*shotCtrl, kShotSound);
    TuneShots(*shotCtrl, row._BulletNum, row._BulletSpeed, row._AccelerationSpeed);
    StartRoutine(Bantia());
}

void MiniBoss6::OnDisableBoss() {
    DisableBoss();
    shotCtrl->StopShotRoutine();
}

Routine MiniBoss6::Bantia() {
    while (true) {
        // Four loops of 3 seconds fill the two waits of 6 below.
        for (int Sort = 0; Sort < ring.Size(); ++Sort) ring.Follow(Sort, Way2(Sort, ring.Circle4), 3.f, true).Loops(4);
        shotCtrl->StartShotRoutine();
        ChophepThaBom = false;
        co_await Seconds(6.f);
        ChophepThaBom = true;
        co_await Seconds(6.f);

        // The outer ends of the spirals.
        SawRing::Points Circle6;
        Sounds().PlaySound(kOutwardSound);
        look->Attack();
        for (int Sort = 0; Sort < ring.Size(); ++Sort) {
            const SawRing::Points way = SawRing::Way2_bigger(Sort, ring.Circle4, kSpiralGrowth);
            // The inward spirals start from these ends, so they must be stored in blade order and
            // be complete before the way back begins.
            Circle6.push_back(way.back());
            ring.Follow(Sort, way, 5.f);
        }
        co_await Seconds(5.f);

        Sounds().PlaySound(kInwardSound);
        for (int Sort = 0; Sort < ring.Size(); ++Sort)
            ring.Follow(Sort, SawRing::Way2_smaller(Sort, Circle6, kSpiralGrowth), 4.f);
        co_await Seconds(4.f);
    }
}

void MiniBoss6::OnUpdate() {
    BaseBoss::OnUpdate();
    // The flag keeps its value when the boss is disabled, so the fight is tested as well.
    if (!IsFighting() || !ChophepThaBom) return;
    // The clock stands while bombs are barred and goes on from there, so the first bomb of a cycle
    // can come in less than a second.
    TimeBoom += Time::Delta();
    if (TimeBoom <= kBombInterval) return;
    TimeBoom = 0.f;
    Sounds().PlaySound(kBombSound);
    Fire();
}

void MiniBoss6::Fire() const {
    // Hangs the bomb from the controller's object, so that it doesn't move along with the boss.
    MoveInLine& bomb = shot1.Spawn(object.Position(), 0.f, &controller->object);
    bomb.renderer->picture = bombPicture;
    bomb.renderer->object.SetRotation(0.f);
    // A GravitiScale of 1.2 gives a vertical speed of -6, which is downwards.
    bomb.ControlSpeed(0.f, row.GravitiScale * kBombSpeed);
}

}  // namespace hf
