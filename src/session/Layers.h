#pragma once

#include "engine/contacts/Collider.h"

namespace hf {

// The collision layers. `LetLayersMeet` says which of them report contacts.

// The ship and its shield.
inline constexpr int kPlayerLayer = 0;
// A unit that is shot and rammed by the same shape: a boss, a rock, a missile.
inline constexpr int kEnemyLayer = 1;
// A hen has two shapes, so that shots find her wings while only her middle kills.
inline constexpr int kEnemyCoreLayer = 2, kEnemyTargetLayer = 3;
// Eggs and whatever else kills and cannot be shot; and the bullets of a `ShotController`.
inline constexpr int kEnemyShotLayer = 4, kPatternShotLayer = 5;
// Presents, drumsticks and the gem; and what catches the drumsticks below the screen.
inline constexpr int kDropLayer = 6, kCatcherLayer = 7;
// Walls, and what bounces off them.
inline constexpr int kWallLayer = 8;

// What the fighter's shots, blasts and laser can hit. Each unit has one collider in it.
inline constexpr LayerMask kShootableMask = MaskOf(kEnemyLayer) | MaskOf(kEnemyTargetLayer);

void LetLayersMeet();

}  // namespace hf
