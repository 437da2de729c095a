/*
 * Two twins circle the field on mirrored laps with a beam between them, until one falls and the
 * other fights on by hopping. StepTogether and StepSurvivor are the two phases, and both use time
 * as their beat. Attack animations lead to HandleEvent_Twin, which fires the guns that belong to
 * the phase.
 */
#include "bosses/mini/MiniBoss9.h"

#include <spdlog/spdlog.h>

#include "core/sound/SoundAndMusicController.h"
#include "engine/base/Random.h"
#include "engine/patterns/ShotController.h"
#include "engine/rig/Rig.h"
#include "session/Done_GameController.h"
#include "session/units/Done_DestroyByContact.h"

namespace hf {
namespace {

constexpr float kLapTime = 12.f, kChargedTime = 9.f;
constexpr float kChargedTiling = 35.f, kRestingTiling = 220.f;
constexpr float kSurvivorBeat = 3.f, kSurvivorHopTime = 2.f, kSurvivorFallHealth = 300.f;
constexpr int kBeamSound = 24, kShotSound = 25;

// A twin's lap before it is varied, stretched to the screen. The second twin's is the first's, mirrored in the centre.
std::vector<Vec2> BaseLap(int twin) {
    // A larger ratio makes the lap wider and lower. At 1 the first twin starts at (-2, -3.5) and
    // the second at (2, 3.5). The first corner is repeated at the end, so a reversed lap still
    // starts there.
    const float ratio = Done_GameController::heSoTiLeManHinh;
    const Vec2 corner = Vec2{2.f * ratio, 3.5f / ratio} * (twin == 0 ? -1.f : 1.f);
    return {corner, {-corner.x, corner.y}, -corner, {corner.x, -corner.y}, corner};
}

}  // namespace

Columns<MiniBoss9Row> MiniBoss9Row::Layout() {
    Columns<MiniBoss9Row> columns = TwoGunRow::Layout<MiniBoss9Row>();
    columns.push_back({"Health_second", &MiniBoss9Row::Health_second});
    return columns;
}

void MiniBoss9::OnSetUpBoss() {
    TwinBoss::OnSetUpBoss();
    for (int twin = 0; twin < 2; ++twin) {
        SetShotSound(*shotCtrls.at(twin), kShotSound);
        SetShotSound(*OnTwoBoss.at(twin), kShotSound);
        // These guns take the first set of shot values and serve the survivor; OnTwoBoss has the
        // second set and fires while both twins stand.
        TuneShots(*shotCtrls.at(twin), row._BulletNum, row._BulletSpeed, row._AccelerationSpeed);
        TuneShots(*OnTwoBoss.at(twin), row._BulletNum2, row._BulletSpeed2, row._AccelerationSpeed2);
        Tween::Move(twins[twin].Body(), BaseLap(twin).front(), row.HesoSpeed);
    }
    SetBeam(false);
    twins[0].unit->Target = twins[1].Body();
    twins[0].unit->SetElectric(BeamKind::kFixed);
}

void MiniBoss9::OnDisableBoss() {
    TwinBoss::OnDisableBoss();
    SetBeam(false);
}

void MiniBoss9::SetBeam(bool charged) {
    isFire2 = charged;
    charged ? Sounds().PlaySound(kBeamSound) : Sounds().PauseSound(kBeamSound);
    // Setting 0 is the charged beam and 1 the resting one, in both material and layerMasks.
    const std::size_t setting = charged ? 0 : 1;
    twins[0].unit->SetMaterial(material[setting], layerMasks[setting], charged ? kChargedTiling : kRestingTiling);
}

void MiniBoss9::StepTogether() {
    if (time > kLapTime * row.HesoSpeed) {
        time = 0.f;
        SetBeam(true);
        Move();
    }
    if (isFire2) time2 += Time::Delta();
    // The charge isn't scaled by HesoSpeed as the lap is. At 1 it leaves 3 of the lap's 12 seconds
    // for the resting beam.
    if (time2 > kChargedTime) {
        time2 = 0.f;
        SetBeam(false);
        for (const Twins::Twin& twin : twins.TwentBoss) twin.rig->Play("attack", false);
    }
    if (!twins.CheckFirstFall(*done)) return;
    // The laps must stop here, or they would pull the survivor away from its hops. Clearing time
    // gives it a full beat before the first one.
    for (const Tween& lap : MoveBoss) lap.Pause();
    Sounds().PauseSound(kBeamSound);
    time = 0.f;
}

void MiniBoss9::Move() {
    const float side = Random::Range(-1.f, 1.f) < 0.f ? -1.f : 1.f;
    const float way = Random::Range(-1.f, 1.f);
    spdlog::debug("kttttt{}", way);
    for (int twin = 0; twin < 2; ++twin) {
        std::vector<Vec2> lap = BaseLap(twin);
        if (way <= 0.f) std::ranges::reverse(lap);
        // The side is shared, so both twins switch corners together and stay across from each
        // other, while each point gets its own stretch. With side -1 and a stretch of 0.8, (-2,
        // -3.5) becomes (1.6, 2.8).
        for (Vec2& point : lap) point *= side * Random::Range(0.7f, 1.1f);
        MoveBoss.at(twin) = Tween::Follow(twins[twin].Body(), lap, kLapTime * row.HesoSpeed, PathShape::Curve, true);
    }
}

void MiniBoss9::StepSurvivor() {
    if (time > kSurvivorBeat) {
        time = 0.f;
        twins.Survivor().rig->Play("attack", false);
        HopTwin(twins.Survivor(), kLowestHop, kSurvivorHopTime);
    }
    twins.CheckSurvivorFall(*done, kSurvivorFallHealth);
}

void MiniBoss9::HandleEvent_Twin(int twin) { (twins.BothStand() ? OnTwoBoss : shotCtrls).at(twin)->StartShotRoutine(); }

}  // namespace hf
