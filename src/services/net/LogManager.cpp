/*
 * Each function fills one record from its arguments and sends it at once, turning enums into the
 * words that the log uses. Fields that a function does not set go out with their defaults, such as
 * the empty `purchaseToken` of `LogInApp`.
 */
#include "services/net/LogManager.h"

#include <array>

#include "core/texts/TextCase.h"
#include "services/net/CSMessage.h"

namespace hf::LogManager {

void LogLevel(int level, LevelDifficulty difficulty, int duration, PassLevelStatus status, const std::string& where) {
    CSLevelLog record;
    record.level = level;
    // The words stand in the order of `LevelDifficulty`, so `Hell`, which is 3, gives "hell". A
    // value outside the enum makes `at` throw.
    record.difficulty = std::array{"easy", "normal", "hard", "hell", "god"}.at(int(difficulty));
    record.duration = duration;
    // Likewise tied to the order of `PassLevelStatus`: `Repass` is 3.
    record.status = std::array{"fail", "pass", "failafterpassed", "repass"}.at(int(status));
    record.where = where;
    record.Send();
}

void LogInApp(const std::string& productId, const std::string& price, const std::string& where, int level) {
    CSInAppLog record;
    record.productId = productId;
    record.price = price;
    record.where = where;
    record.level = level;
    record.Send();
}

void LogResource(const std::string& flowType, const std::string& itemType, const std::string& currency, int amount,
                 int level) {
    CSResourceLog record;
    // "Source" is sent as "source".
    record.flowType = ToLower(flowType);
    record.itemType = ToLower(itemType);
    record.currency = currency;
    record.amount = amount;
    record.level = level;
    record.Send();
}

void LogAds(AdsType type, const std::string& adWhere, int level) {
    CSAdLog record;
    record.type = type == AdsType::RewardedVideo ? "RewardedVideo" : "Interstitial";
    record.adWhere = adWhere;
    record.level = level;
    record.Send();
}

}  // namespace hf::LogManager
