/*
 * A clock in OnUpdate starts a cycle at each beat: two with a mark and shots, and then one with a
 * summons. The shooting cycles run as a routine, while the summons is carried by rig events from
 * appear to leftSent. isBanDan stops the clock in between, so a rig that didn't send leftSent
 * would leave the boss idle for good. Both attacks aim at the place where the fighter was when
 * they began.
 */
#include "bosses/mini/MiniBoss8.h"

#include <spdlog/spdlog.h>

#include "bosses/mini/Beat.h"
#include "bosses/mini/Moves.h"
#include "core/sound/SoundAndMusicController.h"
#include "engine/base/Random.h"
#include "engine/patterns/ShotController.h"
#include "engine/rig/Rig.h"
#include "engine/tween/Tween.h"

namespace hf {
namespace {

constexpr int kDiveSound = 44, kShotSound = 45, kCallSound = 46, kLockOnSound = 47;
constexpr int kGroupSize = 3, kLeftGroup = 0, kRightGroup = 3;
constexpr float kDiveTime = 2.5f;
// Where the minions appear.
constexpr std::array<Vec2, 6> NOofEnemy{
    {{-2.f, 1.5f}, {-3.f, 1.5f}, {-3.f, 0.5f}, {2.f, 1.5f}, {3.f, 1.5f}, {3.f, 0.5f}}};

}  // namespace

Columns<MiniBoss8Row> MiniBoss8Row::Layout() {
    using Row = MiniBoss8Row;
    return {{"Health_first", &Row::Health_first}, {"HesoTocdoTrieuHoi", &Row::HesoTocdoTrieuHoi},
            {"_BulletSpeed", &Row::_BulletSpeed}, {"_AccelerationSpeed", &Row::_AccelerationSpeed},
            {"_BulletNum", &Row::_BulletNum},     {"timeWaitToFire", &Row::timeWaitToFire}};
}

void MiniBoss8::OnStart() {
    Boss->events.Connect(this, [this](const std::string& event) { HandleEvent_Twin(event); });
}

void MiniBoss8::OnDestroy() {
    // The sound controller may be gone before this boss when a scene is torn down.
    if (SoundAndMusicController::Instance()) Sounds().StopSound(kLockOnSound);
}

void MiniBoss8::OnSetUpBoss() {
    ChooseRow();
    SetScaledHealth(row.Health_first);
    spdlog::debug("CHET");
    for (const Ref<ShotController>& gun : shotCtrls) {
        SetShotSound(*gun, kShotSound);
        TuneShots(*gun, row._BulletNum, row._BulletSpeed, row._AccelerationSpeed);
        // The guns aim at the mark and not at the fighter, so ShowMark decides where the shots go.
        gun->shots.front().target = Target;
    }
    is1 = true;
}

void MiniBoss8::OnDisableBoss() {
    DisableBoss();
    for (const Ref<Object>& minion : twoTwin) minion->SetActive(false);
    // The boss may go down while the mark is out, and its looping sound would then play on.
    HideMark();
}

void MiniBoss8::OnUpdate() {
    BaseBoss::OnUpdate();
    // Fire1 takes twice timeWaitToFire, so the extra second is a pause between marks: at 1.5 the
    // mark stays for 3 seconds of a beat of 4.
    if (!is1 || !isBanDan || !CountUpTo(CountSeconds, row.timeWaitToFire * 2.f + 1.f)) return;
    if (++CountTime % 3 != 0) {
        Boss->Play("idle", true);
        StartRoutine(Fire1());
    } else {
        isBanDan = false;
        Sounds().PlaySound(kCallSound);
        Boss->Play("call", false);
    }
}

Routine MiniBoss8::Fire1() {
    ShowMark();
    PauseSweep();
    // Picked before the first wait, while CountTime is still this cycle's. Cycles 1 and 2 use guns
    // 1 and 0, cycles 4 and 5 guns 0 and 1.
    const Ref<ShotController> gun = shotCtrls[CountTime % 2];
    co_await Seconds(row.timeWaitToFire);
    gun->StartShotRoutine();
    co_await Seconds(row.timeWaitToFire);
    ResumeSweep();
    HideMark();
}

void MiniBoss8::ShowMark() const {
    const Vec2 start{Random::Range(-2.5f, 2.5f), Random::Range(-4.f, 4.f)};
    Target->SetPosition(start).SetScale(5.f).SetActive(true);
    // The mark flies in from a random place, shrinking from five times its size, and arrives after
    // a second. With a timeWaitToFire below 1 the shots start before it has settled.
    Tween::Move(*Target, FighterPosition(), 1.f);
    Tween::Scale(*Target, 1.f, 1.f);
    Tween::RotateBy(*Target, 180.f, 1.f);
    Sounds().Setloop(kLockOnSound, true);
    Sounds().PlaySound(kLockOnSound);
}

void MiniBoss8::HideMark() const {
    Target->SetActive(false);
    Sounds().StopSound(kLockOnSound);
}

void MiniBoss8::HandleEvent_Twin(const std::string& event) {
    if (event == "appear") {
        // The right three dive first; rightSent then starts the left three.
        Boss->Play("sendRight", false);
        for (std::size_t i = 0; i < twoTwin.size(); ++i)
            twoTwin[i]->SetLocalPosition(NOofEnemy[i]).SetRotation(0.f).SetActive(true);
    } else if (event == "diveRight") {
        Dive(kRightGroup);
    } else if (event == "rightSent") {
        Boss->Play("sendLeft", false);
    } else if (event == "diveLeft") {
        Dive(kLeftGroup);
    } else if (event == "leftSent") {
        Boss->Play("idle", true);
        isBanDan = true;
    }
}

// The right group waits off the screen for the next summons.
void MiniBoss8::Dive(int firstMinion) {
    Sounds().PlaySound(kDiveSound);
    for (int i = 0; i < kGroupSize; ++i) {
        Object& minion = *twoTwin[firstMinion + i];
        // The ends are worked out now, before the delays, so all three minions aim at the same
        // position of the fighter, each from its own place.
        const Vec2 end = DiveEnd(FighterPosition() - minion.Position());
        const Tween dive = Tween::Move(minion, end, row.HesoTocdoTrieuHoi * kDiveTime).Delay(float(i) * 0.1f);
        if (firstMinion == kLeftGroup) dive.OnComplete(minion, [&minion] { minion.SetActive(false); });
    }
}

}  // namespace hf
