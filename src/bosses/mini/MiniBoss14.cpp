/*
 * Fires lamp beams and a big beam to the time of a LaserClock. BeginPeriod fixes the targets for
 * the whole period: the chosen lamps in lit, and the fighter's place for the big beam. OnUpdate
 * then gives each frame to either FireType1 or FireType2, which share TimeBefore and
 * AdvanceWarning; a call without burning clears the beam and resets the time.
 */
#include "bosses/mini/MiniBoss14.h"

#include "bosses/mini/Moves.h"
#include "core/sound/SoundAndMusicController.h"
#include "engine/base/Random.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Object.h"

namespace hf {
namespace {

constexpr float kSwingRate = 0.5f, kWarningLength = 10.f, kGrowthSpeed = 5.f;
constexpr int kMostOtherLamps = 3;
constexpr int kLampWarningSound = 28, kLampBeamSound = 29, kBigWarningSound = 30, kBigBeamSound = 31;

}  // namespace

void MiniBoss14::OnCreate() { IdleOnEvent(*Boss, "rest"); }

void MiniBoss14::OnSetUpBoss() {
    ChooseRow();
    SetHealth(row.Health_first);
    IDLE_position = ParentOfSmallLaze->Position().x;
}

void MiniBoss14::OnDisableBoss() {
    DisableBoss();
    for (const Lamp& lamp : lamps) FireType1(lamp, false);
    FireType2(false);
    Sounds().PauseSound(kLampWarningSound);
    Sounds().PauseSound(kBigWarningSound);
}

void MiniBoss14::OnUpdate() {
    if (!IsFighting()) return;
    // The phase starts at a quarter turn, where the cosine is 0, so the row begins at its centre.
    // A full swing, one unit to each side, takes about 12.6 seconds times HesoSpeed.
    x += kSwingRate * Time::Delta() / row.HesoSpeed;
    ParentOfSmallLaze->SetPosition({IDLE_position + std::cos(x), ParentOfSmallLaze->Position().y});

    if (clock.Step()) BeginPeriod();
    if (clock.IsBigPeriod()) return FireType2(clock.IsBurning());
    for (const int lamp : lit) FireType1(lamps.at(lamp), clock.IsBurning());
}

void MiniBoss14::BeginPeriod() {
    Min();
    Target2 = AimPointBeyondFighter(object.Position());
    Position = FighterPosition();
    Boss->Play(clock.Third() == 1 ? "idle" : "attack", true);
}

void MiniBoss14::Min() {
    std::vector<int> others{0, 1, 2, 3, 4};
    const auto take = [&](std::vector<int>::iterator lamp) {
        // Copied before the erase, which invalidates the iterator. Taking lamps out of the list
        // keeps one from being lit twice.
        lit.push_back(*lamp);
        others.erase(lamp);
    };
    lit.clear();
    take(std::ranges::min_element(others, {}, [this](int lamp) {
        return std::abs(lamps.at(lamp).BeginLaze->Position().x - FighterPosition().x);
    }));
    // Range leaves out its upper bound, so this gives 0 to 3 others. If lamp 2 is nearest, the
    // first draw is from 0, 1, 3 and 4.
    for (int count = Random::Range(0, kMostOtherLamps + 1); count > 0; --count)
        take(others.begin() + Random::Range(0, int(others.size())));
}

bool MiniBoss14::AdvanceWarning(int warningSound, int beamSound) {
    // Runs once per lit lamp and frame: with three lamps, a warning of 1.5 seconds is over after
    // 0.5.
    TimeBefore += Time::Delta();
    const bool warns = TimeBefore < clock.PhanXa * row.HesoSpeed;
    if (warns) {
        KeepSounding(warningSound);
    } else if (Sounds().GetisPlaySound(warningSound)) {
        // The pause closes this branch until the next warning, so the beam's sound is started
        // once.
        Sounds().PauseSound(warningSound);
        KeepSounding(beamSound);
    }
    return warns;
}

void MiniBoss14::FireType1(const Lamp& lamp, bool burning) {
    lamp.Before->SetActive(burning);
    if (!burning) {
        TimeBefore = Keodai = 0.f;
        return lamp.beam.Clear();
    }
    const Vec2 muzzle = lamp.BeginLaze->Position();
    if (AdvanceWarning(kLampWarningSound, kLampBeamSound))
        return lamp.beam.Warn(muzzle, muzzle - Vec2{0.f, kWarningLength});
    Keodai += Time::Delta();
    // With HesoSpeed 2 and Keodai 1 the beam reaches 2.5 units down.
    lamp.beam.Burn(muzzle, muzzle - Vec2{0.f, kGrowthSpeed * Keodai / row.HesoSpeed});
}

void MiniBoss14::FireType2(bool burning) {
    Center->SetActive(burning);
    const bool warns = burning && AdvanceWarning(kBigWarningSound, kBigBeamSound);
    Target->SetPosition(Position).SetActive(warns);
    if (!burning) {
        ResumeSweep();
        TimeBefore = 0.f;
        return BigLine.Clear();
    }
    PauseSweep();
    warns ? BigLine.Warn(object.Position(), BeamEnd(Target2))
          : BigLine.Burn(object.Position(), BeamEnd(Target2), kBigBeamScroll);
}

}  // namespace hf
