#pragma once

#include <array>
#include <string_view>

// What the contact rules call things.
namespace hf::Tag {

inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kShield = "battu";
inline constexpr std::string_view kPlayerShot = "dan";
inline constexpr std::string_view kEnemy = "Enemy";
inline constexpr std::string_view kEnemyShot = "dandich";
// A drumstick, and what removes those that nobody caught.
inline constexpr std::string_view kCoinItem = "DuiGa", kCoinCatcher = "XoaDuiGa";
// Removes the units that touch it.
inline constexpr std::string_view kDestroy = "Destroy";

inline constexpr std::string_view kPower = "pow", kBulletLevel = "congdan";
// By `PresentKind`.
inline constexpr std::array<std::string_view, 9> kPresents{"type0", "type1", "type2", "type3",     "type4",
                                                           "type5", "type6", kPower,  kBulletLevel};

}  // namespace hf::Tag
