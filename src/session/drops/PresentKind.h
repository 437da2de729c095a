#pragma once

// What a present gives. The kinds 0 to 6 are the fighters of those numbers.
namespace hf::PresentKind {

inline constexpr int kPower = 7, kBulletLevel = 8, kNone = 9, kNotRolled = 10;
inline constexpr int kCount = 9;

}  // namespace hf::PresentKind
