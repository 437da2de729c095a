// A server's remote configuration, as served and as stored: whatever the text, every tunable of an accepted record has
// its built-in type and lies in its range, and the record reads back as itself.

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "Property.h"
#include "platform/Store.h"
#include "services/remote/RemoteConfigManager.h"

using namespace hf;
using Json = nlohmann::ordered_json;

namespace {

constexpr std::string_view kStoredKey = "sc_remote_config";

Json Tunables(const RemoteConfigData& config) { return Json::parse(config.ToJson())["data"]; }

bool IsRatio(const std::string& key) {
    return key.find("Ratio") != std::string::npos || key.find("Coefficient") != std::string::npos;
}

// Rewards, prices and times, which a negative value would turn into a loss for the player.
bool IsNeverNegative(const std::string& key) {
    static const std::vector<std::string_view> stems{"NumberReward_",  "CoinToUseLuckyWheel", "Revival_",
                                                     "FirstPlay_Gift", "z_coinRewardPush",    "Minutes_",
                                                     "endSaleTime",    "limit_saveme"};
    return std::ranges::any_of(stems, [&key](std::string_view stem) { return key.starts_with(stem); });
}

void RequireUsable(const Json& tunables, const Json& builtIn) {
    Require(tunables.size() == builtIn.size(), "a record holds every tunable and no other");
    for (const auto& [key, value] : builtIn.items()) {
        Require(tunables.contains(key), "a record holds every tunable", key);
        const Json& served = tunables[key];
        const bool sameType = value.is_number_float() ? served.is_number()
                              : value.is_number()     ? served.is_number_integer()
                                                      : served.type() == value.type();
        Require(sameType, "a tunable keeps its built-in type", key + " = " + served.dump());
        if (!served.is_number()) continue;
        const double number = served.get<double>();
        const auto range = RemoteConfigData::RangeOf(key);
        Require(range.has_value(), "every number has a range", key);
        if (!range) continue;
        Require(range->Holds(number), "a tunable lies in its range", key + " = " + served.dump());
        // The ranges themselves keep to what any reader can take.
        Require(std::isfinite(number), "a tunable is finite", key + " = " + served.dump());
        Require(!IsNeverNegative(key) || number >= 0, "a reward, price or time is 0 or more",
                key + " = " + served.dump());
        Require(!IsRatio(key) || number > 0, "a ratio is more than 0", key + " = " + served.dump());
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    spdlog::set_level(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    static const std::string builtInText = RemoteConfigData().ToJson();
    static const Json builtIn = Tunables(RemoteConfigData());

    const auto served = RemoteConfigData::Parse(text);
    if (served) {
        RequireUsable(Tunables(*served), builtIn);
        const auto unusable = served->Unusable();
        Require(unusable.empty(), "an accepted record has no unusable tunable", unusable.empty() ? "" : unusable[0]);
        const auto again = RemoteConfigData::Parse(served->ToJson());
        Require(again && again->ToJson() == served->ToJson(), "an accepted record reads back as itself");
    }

    // The same text kept in the store from an earlier run: read as served, or replaced by the built-in record.
    Store::DeleteAll();
    Store::SetString(kStoredKey, text);
    const std::string kept = RemoteConfigManager::Config().ToJson();
    Require(kept == (served ? served->ToJson() : builtInText), "the stored record reads as the served one");
    Require(served || Store::GetString(kStoredKey) == builtInText, "an unreadable stored record is replaced");
    return 0;
}
