#pragma once

#include "core/sound/SoundAndMusicController.h"

// The effects of the session, its units and its drops.
namespace hf::Sfx {

inline constexpr int kHenDown = 3, kPowerUp = 4, kFighterDown = 6, kVictory = 8, kLastLife = 9, kRockDown = 10;
inline constexpr int kHeavyHit = 11, kHeavyHitEcho = 12, kBombBlast = 13, kBossDown = 15, kBombLaunch = 16;
inline constexpr int kMissileDown = 18;

}  // namespace hf::Sfx
