#pragma once

#include "core/state/ClassPlayerPreft.h"

// What the store says of the coming or running session, and the keys that the session shares with its neighbours.
namespace hf {

inline bool Playing(int playType) { return ClassPlayerPreft::typePlay.Get() == playType; }

// The values of `ClassPlayerPreft::typeResult`: the daily challenge's free run, and its two paid ones.
namespace DailyRun {
inline constexpr int kFree = 0, kDoubled = 1, kFourfold = 2;
// The paid runs that have been bought and not yet begun, one key each: `kOwed[kDoubled]` is "DailyRunOwed1". Each is
// kept until its run starts, so that a game closed on the way to it, or on the fighter choice, still has it, and a
// purchase of the other run does not take its place.
inline constexpr StoredInts kOwed{"DailyRunOwed"};
inline bool Owed(int run) { return kOwed[run].Exists(); }
}  // namespace DailyRun

// The fourfold run lends every fighter a finished transformer. Merely looking at its offer stores its number, so that
// alone proves nothing.
inline bool LendsTransformer() {
    return Playing(PlayType::kDailyChosenFighter) && ClassPlayerPreft::typeResult.Get() == DailyRun::kFourfold;
}

// `kTouched` once waves no longer wait for the player's first touch.
inline constexpr StoredInt kTouch{"Touch"};
inline constexpr int kTouched = 2;

// These count by being there: the start button has been pointed out, and the first, free revive has been had.
inline constexpr StoredInt kStartTaught{"TutorialStart"}, kSaveMeTaught{"TutorialSaveMe"};

// A developer has chosen the daily challenge's boss and its difficulty.
inline constexpr StoredFlag kHasChosenBoss{"HackChosenBoss"};

}  // namespace hf
