#pragma once

namespace hf {

// The three scenes, by their index.
enum class TypeScene { BeginScene, HomeScene, GameplayScene };

// How a session has ended.
enum class StateWinLose { None, Win, Lose };

// What a player can take into a level. B is one more bullet level, and P is the power mode.
enum class BoosterType { B, P, Life, Rocket, Shield, Fighter1, Fighter2, Fighter3, Fighter4, Fighter5, Fighter6 };

inline constexpr int kBoosterCount = 11;
inline constexpr int kFighterCount = 7;
inline constexpr int kCampaignLevelCount = 60;

// The values of `ClassPlayerPreft::typePlay`.
namespace PlayType {
inline constexpr int kCampaign = 0, kEndless = 1, kBoss = 2, kTryOut = 3, kDesigned = 4;
// The daily challenge, with the usual fighter or with a chosen one.
inline constexpr int kDaily = 5, kDailyChosenFighter = 6;

constexpr bool IsDaily(int type) { return type == kDaily || type == kDailyChosenFighter; }
}  // namespace PlayType

// The values of `ClassPlayerPreft::difficulty`.
namespace Difficulty {
inline constexpr int kNormal = 0, kHard = 1, kHell = 2;
}  // namespace Difficulty

// The values of `ClassPlayerPreft::Nextlevel`.
namespace NextStep {
inline constexpr int kMenus = 0, kNextLevel = 1, kReplay = 2, kFirstPaidDaily = 3, kSecondPaidDaily = 4;
}  // namespace NextStep

}  // namespace hf
