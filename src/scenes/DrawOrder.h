#pragma once

namespace hf {

// What is drawn over what, lowest first. Each has room for a few steps above it: `kEnemyOrder + 1`.
inline constexpr int kBackgroundOrder = 0;
// For a part of a screen that lies behind the fighter and its shots, as a nested canvas.
inline constexpr int kBehindWorldOrder = 100;
inline constexpr int kBossOrder = 200;
inline constexpr int kEnemyOrder = 300;
inline constexpr int kPlayerShotOrder = 400;
inline constexpr int kDropOrder = 500;
inline constexpr int kFighterOrder = 600;
inline constexpr int kEffectOrder = 700;
// What kills is never hidden by an explosion.
inline constexpr int kEnemyShotOrder = 800;
// Health bars, and texts in the field.
inline constexpr int kWorldLabelOrder = 900;
// The canvas of all screens, which are stacked in Scenes.cpp.
inline constexpr int kScreenOrder = 1000;
inline constexpr int kAdOrder = 1100;
inline constexpr int kDeveloperOrder = 1200;

}  // namespace hf
