/*
 * A chain of rig events drives the fight: the wind-up's end starts the drops, the last drop leads
 * to a rest, and the burst's end to another. The rests have no event to end them, so OnUpdate
 * times them and plays the next animation. Both share CountSeconds, which works because one rest
 * at a time is running.
 */
#include "bosses/mini/MiniBoss7.h"

#include "bosses/mini/Beat.h"
#include "bosses/mini/Moves.h"
#include "core/sound/SoundAndMusicController.h"
#include "engine/patterns/ShotController.h"
#include "engine/rig/Rig.h"

namespace hf {
namespace {

constexpr int kDropSound = 63, kChargeSound = 64, kBurstSound = 65;
constexpr int kDropRepeats = 9;
constexpr float kRest = 3.f, kFallTime = 0.66f, kFallEnd = -8.f;

}  // namespace

Columns<MiniBoss7Row> MiniBoss7Row::Layout() {
    using Row = MiniBoss7Row;
    return {{"Health_first", &Row::Health_first},
            {"Heso", &Row::Heso},
            {"_BulletNum", &Row::_BulletNum},
            {"_BulletSpeed", &Row::_BulletSpeed},
            {"_AccelerationSpeed", &Row::_AccelerationSpeed},
            {"_RandomSpeedMin", &Row::_RandomSpeedMin},
            {"_RandomSpeedMax", &Row::_RandomSpeedMax}};
}

void MiniBoss7::OnStart() {
    skeletonAnimation->events.Connect(this, [this](const std::string& event) { HandleEvent(event); });
}

void MiniBoss7::OnSetUpBoss() {
    ChooseRow();
    SetHealth(row.Health_first);
    TuneShots(*ctrl, row._BulletNum, row._BulletSpeed, row._AccelerationSpeed);
    // The random speeds are set on the controller's first shot directly, so it needs at least one.
    Shot& shot2 = ctrl->shots.front();
    shot2.randomSpeedMin = row._RandomSpeedMin;
    shot2.randomSpeedMax = row._RandomSpeedMax;
    PauseSweep();
    Charge();
}

void MiniBoss7::OnDisableBoss() {
    DisableBoss();
    // A rest left running would go on to play an animation once its time was up.
    isFire = isFire2 = false;
    BuletType1->SetActive(false);
}

void MiniBoss7::OnUpdate() {
    BaseBoss::OnUpdate();
    if (isFire && CountUpTo(CountSeconds, kRest)) {
        isFire = false;
        skeletonAnimation->Play("burst", false);
    }
    if (isFire2 && CountUpTo(CountSeconds, kRest)) {
        isFire2 = false;
        Charge();
    }
}

void MiniBoss7::HandleEvent(const std::string& event) {
    if (event == "drop") {
        DropBomb();
    } else if (event == "dropEnd") {
        // The first drop comes from the wind-up and isn't counted. Nine repeats follow, so the
        // tenth dropEnd finds the count at 9 and rests.
        if (countFire1 >= kDropRepeats) return Rest(isFire);
        skeletonAnimation->Play("drop", false);
        ++countFire1;
    } else if (event == "burst") {
        Sounds().PlaySound(kBurstSound);
        // Lets the next round of drops count from zero again.
        countFire1 = 0;
        ctrl->StartShotRoutine();
    } else if (event == "burstEnd") {
        Rest(isFire2);
    } else if (event == "chargeEnd") {
        skeletonAnimation->Play("drop", false);
    }
}

void MiniBoss7::Charge() const {
    Sounds().PlaySound(kChargeSound);
    skeletonAnimation->Play("charge", false);
}

void MiniBoss7::DropBomb() {
    // One bomb object serves for all drops. Without this, a fall still running would pull against
    // the new one, and its end would hide the bomb in mid-air.
    MoveBuleet.Kill();
    Sounds().PlaySound(kDropSound);
    BuletType1->SetActive(true).SetLocalPosition({});
    // With Heso at 1.5 the fall takes 0.99 seconds.
    MoveBuleet = Tween::MoveY(*BuletType1, kFallEnd, row.Heso * kFallTime).OnComplete(this, [this] {
        BuletType1->SetActive(false);
    });
}

// The flag passed in decides what follows the rest: isFire leads to the burst, isFire2 to the
// wind-up. The first rest also sets off the sweep that the set-up paused.
void MiniBoss7::Rest(bool& resting) {
    skeletonAnimation->Play("idle", true);
    ResumeSweep();
    CountSeconds = 0.f;
    resting = true;
}

}  // namespace hf
