/*
 * Reads a shot's settings from data and tells which kinds are random and which lock on. `Read`
 * walks the members it is given: those with a type of their own are handled by name, and the rest
 * must be found in a table of float fields. A setting that is not in the data keeps the value it
 * had before the call.
 */
#include "engine/patterns/Shot.h"

#include <algorithm>
#include <array>

#include "engine/base/Data.h"

namespace hf {
namespace {

// In the order of the enum.
constexpr std::array<std::string_view, 16> kKindNames{
    "Linear",       "LinearLockOn", "Homing",           "NWay",         "NWayLockOn",
    "SineWaveNWay", "WavingNWay",   "WavingNWayLockOn", "Spiral",       "MultiSpiral",
    "Circle",       "HoleCircle",   "Random",           "RandomLockOn", "RandomMultiSpiral",
    "RandomSpread"};

// Only float fields fit here. A new one needs a row, or `Read` refuses its name.
constexpr std::pair<std::string_view, float Shot::*> kNumbers[]{
    {"afterDelay", &Shot::afterDelay},
    {"bulletSpeed", &Shot::bulletSpeed},
    {"accelerationSpeed", &Shot::accelerationSpeed},
    {"accelerationTurn", &Shot::accelerationTurn},
    {"autoReleaseTime", &Shot::autoReleaseTime},
    {"angle", &Shot::angle},
    {"betweenAngle", &Shot::betweenAngle},
    {"shiftAngle", &Shot::shiftAngle},
    {"lineDelay", &Shot::lineDelay},
    {"randomRangeSize", &Shot::randomRangeSize},
    {"randomSpeedMin", &Shot::randomSpeedMin},
    {"randomSpeedMax", &Shot::randomSpeedMax},
    {"randomDelayMin", &Shot::randomDelayMin},
    {"randomDelayMax", &Shot::randomDelayMax},
    {"waveAngle", &Shot::waveAngle},
    {"wavePeriod", &Shot::wavePeriod},
    {"holeSize", &Shot::holeSize},
    {"homingAngleSpeed", &Shot::homingAngleSpeed},
    {"homingTime", &Shot::homingTime},
};

ShotKind ReadKind(const Data& data) {
    const auto found = std::ranges::find(kKindNames, data.String());
    if (found == kKindNames.end()) data.Fail("is no kind of shot");
    // The position in the table becomes the enum value, so both must keep the same order: "NWay"
    // is found at 3, which is `ShotKind::NWay`.
    return ShotKind(found - kKindNames.begin());
}

float& NumberNamed(Shot& shot, std::string_view name, const Data& where) {
    for (const auto& [known, field] : kNumbers) {
        if (known == name) return shot.*field;
    }
    where.Fail("is no setting of a shot");
}

}  // namespace

bool Shot::HasRandomSpeed() const {
    using enum ShotKind;
    return kind == Random || kind == RandomLockOn || kind == RandomMultiSpiral || kind == RandomSpread;
}

bool Shot::LocksOn() const {
    using enum ShotKind;
    // `Homing` is left out, so it starts at its own `angle`.
    return kind == LinearLockOn || kind == NWayLockOn || kind == WavingNWayLockOn || kind == RandomLockOn;
}

void Read(const Data& data, Shot& shot) {
    for (const auto& [name, value] : data.Members()) {
        if (name == "kind") {
            shot.kind = ReadKind(value);
        } else if (name == "bulletNum") {
            shot.bulletNum = value.Int();
        } else if (name == "wayNum") {
            shot.wayNum = value.Int();
        } else if (name == "useAutoRelease") {
            shot.useAutoRelease = value.Bool();
        } else if (name == "offset") {
            Read(value, shot.offset);
        } else if (name == "picture") {
            shot.picture = value.String();
        } else {
            NumberNamed(shot, name, value) = value.Float();
        }
    }
    // `Swing` divides by the period. The check comes after the members and holds for any kind; the
    // default of 1.5 passes.
    if (shot.wavePeriod <= 0.f) data.Fail("needs a wavePeriod above 0");
}

}  // namespace hf
