/*
 * Alternates a volley of six lobbed bullets with two laser sweeps. PaceVolley only starts a launch
 * animation and counts it; the rig's events then reach AllEvent, which starts Fire for the bullet,
 * returns to idle and, after the sixth launch, runs the sweeps through EndSweep. CountBigBullet is
 * the switch between the phases: at kVolley it blocks further launches, and the end of the second
 * sweep sets it back to zero.
 */
#include "bosses/mini/MiniBoss12.h"

#include <spdlog/spdlog.h>

#include "core/sound/SoundAndMusicController.h"
#include "engine/base/Random.h"
#include "engine/patterns/ShotController.h"
#include "engine/rig/Rig.h"
#include "engine/tween/Tween.h"

namespace hf {
namespace {

constexpr int kFlightSound = 52, kLandingSound = 53, kLaserSound = 54;
constexpr Vec2 kFarAway{1000.f, 1000.f};

// The rig's events. The log shows all but the first, by their place in this list.
constexpr std::array<std::string_view, 11> kEvents{"idleEnd",    "lobRight", "lobLeft", "lobRightEnd",
                                                   "lobLeftEnd", "rightOff", "leftOff", "rightEnd",
                                                   "leftEnd",    "rightOn",  "leftOn"};

void LogEvent(std::string_view event) {
    // A name that isn't in the list gives 11, the list's length, and is logged as Even11.
    const auto number = std::ranges::find(kEvents, event) - kEvents.begin();
    if (number > 0) spdlog::debug("Even{}", number);
}

void Shine(const MiniBoss12::Laser& laser) {
    if (!laser.isOn) return laser.line.Clear();
    KeepSounding(kLaserSound);
    laser.line.Burn(laser.StartPositon->Position(), laser.EndFire->Position());
}

}  // namespace

Columns<MiniBoss12Row> MiniBoss12Row::Layout() {
    using Row = MiniBoss12Row;
    return {{"Health_first", &Row::Health_first},
            {"HesoSpeed", &Row::HesoSpeed},
            {"_BulletSpeed", &Row::_BulletSpeed},
            {"_BulletNum", &Row::_BulletNum, RowBlend::Kept},
            {"_AccelerationSpeed", &Row::_AccelerationSpeed}};
}

void MiniBoss12::OnStart() {
    Boss->events.Connect(this, [this](const std::string& event) { AllEvent(event); });
}

void MiniBoss12::OnSetUpBoss() {
    ChooseRow();
    DefaultState();
    for (const Ref<ShotController>& burst : shotCtrls) {
        TuneShots(*burst, row._BulletNum, row._BulletSpeed, row._AccelerationSpeed);
        // The ring is split into whole degrees: 12 bullets stand 30 apart, 7 stand 51 apart. A
        // count of zero must not reach the division.
        burst->shots.front().betweenAngle = row._BulletNum == 0 ? 0.f : float(360 / row._BulletNum);
    }
    SetHealth(row.Health_first);
    PauseSweep();
    // Comes last, because DefaultState clears it.
    isFire = true;
}

void MiniBoss12::OnDisableBoss() {
    DisableBoss();
    Animate("idle", true);
    DefaultState();
    // A Fire that is still waiting would otherwise start its burst after the boss was disabled.
    StopAllRoutines();
}

void MiniBoss12::DefaultState() {
    isFire = false;
    CountBigBullet = countLaze = 0;
    for (Laser* laser : {&lazetrai, &lazephai}) {
        laser->isOn = false;
        laser->line.Clear();
    }
    for (const Ref<Object>& bullet : BigBullet) bullet->SetPosition(kFarAway);
    for (const Ref<ShotController>& burst : shotCtrls) burst->StopShotRoutine();
}

void MiniBoss12::OnUpdate() {
    if (!isFire) return;
    drift.Step(object, row.HesoSpeed);
    BaseBoss::OnUpdate();
    PaceVolley();
    Shine(lazetrai);
    Shine(lazephai);
}

void MiniBoss12::Animate(std::string_view animation, bool loop, float timeScale) const {
    Boss->Play(animation, loop);
    Boss->timeScale = timeScale;
}

void MiniBoss12::PaceVolley() {
    // The time runs on during the lasers, so after long sweeps the next volley starts without a
    // further wait.
    Runtime += Time::Delta();
    if (CountBigBullet == kVolley || Runtime <= Firerate * row.HesoSpeed) return;
    Runtime = 0.f;
    // The launch event reads the count after this, so an even count lobs an odd bullet.
    Animate(CountBigBullet % 2 == 0 ? "launchRight" : "launchLeft", false);
    countLaze = 0;
    ++CountBigBullet;
}

void MiniBoss12::AllEvent(const std::string& event) {
    LogEvent(event);
    const bool volleyOver = CountBigBullet == kVolley;
    // The idles between launches must not start the lasers, hence the check on the volley.
    if (event == "idleEnd" && volleyOver) Animate("laserRight", false);
    // The count runs from 1 to 6 here, so the bullets go in the order 1, 2, 3, 4, 5, 0.
    if (event == "lobRight" || event == "lobLeft") StartRoutine(Fire(CountBigBullet % kVolley));
    // The slow breath after the last launch lets the bursts clear before the lasers.
    if (event == "lobRightEnd" || event == "lobLeftEnd") Animate("idle", !volleyOver, volleyOver ? 0.5f : 1.f);
    if (event == "leftOn" || event == "leftOff") lazetrai.isOn = event == "leftOn";
    if (event == "rightOn" || event == "rightOff") lazephai.isOn = event == "rightOn";
    if (event == "leftEnd") EndSweep("laserRight", "Laze trai kt");
    if (event == "rightEnd") EndSweep("laserLeft", "Laze phai kt");
}

void MiniBoss12::EndSweep(std::string_view otherSweep, std::string_view message) {
    // The first sweep to end finds 0 here and the second finds 1. The count then stays at 2 until
    // PaceVolley clears it with the next launch.
    if (countLaze++ != 1) {
        spdlog::debug(message);
        return Animate(otherSweep, false);
    }
    Animate("idle", true);
    CountBigBullet = 0;
}

Routine MiniBoss12::Fire(int No) {
    const float heso = row.HesoSpeed;
    const Ref<Object> bullet = BigBullet[No];
    const Vec2 start = PositionFire[No % 2]->Position(), goal = FighterPosition();
    bullet->SetActive(true).SetPosition(start).SetRotation(0.f);
    // Ninety degrees suit a picture that points down at rotation 0. With heso 2 the turn takes 1
    // second and the flight 4, and the wait below covers all 5.
    Tween::RotateTo(*bullet, AngleOf(goal - start) + 90.f, heso * 0.5f);
    Tween::Move(*bullet, goal, heso * 2.f)
        .Delay(heso * 0.5f)
        .OnStart(this, [] { Sounds().PlaySound(kFlightSound); })
        .OnComplete(this, [] {
            Sounds().PauseSound(kFlightSound);
            Sounds().PlaySound(kLandingSound);
        });
    co_await Seconds(heso * 2.5f);

    // A flight that ends one frame after this wait would bring the bullet back.
    Tween::KillAllOf(*bullet, true);
    shotCtrls[No]->shots.front().accelerationTurn = float(Random::Range(-10, 10));
    // A bullet switched off in flight gives no burst, but is still moved away.
    if (bullet->IsActive()) shotCtrls[No]->StartShotRoutine();
    bullet->SetPosition(kFarAway);
}

}  // namespace hf
