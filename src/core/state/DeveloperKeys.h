#pragma once

#include "core/state/StoredKey.h"

// What the cheat panel stores for the rest of the game to read. With none of these, the game behaves normally.
namespace hf {

// The panel has been used on this profile.
inline constexpr StoredFlag kHasCheated{"YouAreHacker"};
inline constexpr StoredInt kNewDropRoll{"isNewXacSuat"};
inline constexpr StoredFlag kUsesDeviceClock{"HackTime"}, kEnableMediation{"EnableMediation"};
inline constexpr StoredFlag kTestsBosses{"HackTestBoss"};
// Starts of the daily challenge are not counted.
inline constexpr StoredFlag kPlaysDailyFreely{"HackPlayChallenger"};

}  // namespace hf
