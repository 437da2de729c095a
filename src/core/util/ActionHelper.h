#pragma once

#include <functional>

#include "core/state/GameTypes.h"
#include "engine/scene/Routine.h"

namespace hf::ActionHelper {

// A routine, for the caller to start, that runs `action` after a delay in game time or, with `unscaleTime`, real time.
Routine StartAction(std::function<void()> action, float delay, bool unscaleTime = false);

// The scene, as told by which registry is alive.
TypeScene GetCurrentScene();

// Whether the player's progress allows an interstitial after this session.
bool CheckShowInterAds();

// Hides the medium-rectangle ad, and loads the next.
void DestroyMrec();

// The game follows the Android build's rules everywhere.
constexpr bool IsEditor() { return false; }
constexpr bool IsAndroid() { return true; }
constexpr bool IsIOS() { return false; }

}  // namespace hf::ActionHelper
