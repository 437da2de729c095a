#pragma once

#include <string>

// Builds log records and posts them to the event logger. The game itself sends none.
namespace hf::LogManager {

enum class LevelDifficulty { Easy, Normal, Hard, Hell, God };
enum class PassLevelStatus { Fail, Pass, FailAfterPassed, Repass };
enum class AdsType { RewardedVideo, Interstitial };

void LogLevel(int level, LevelDifficulty difficulty, int duration, PassLevelStatus status, const std::string& where);
void LogInApp(const std::string& productId, const std::string& price, const std::string& where, int level);
// `flowType` is "Source" or "Sink".
void LogResource(const std::string& flowType, const std::string& itemType, const std::string& currency, int amount,
                 int level);
void LogAds(AdsType type, const std::string& adWhere, int level);

}  // namespace hf::LogManager
