#include "services/remote/RemoteConfigManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/state/StoredKey.h"
#include "engine/base/Data.h"

namespace hf {
namespace {

using Json = nlohmann::ordered_json;
// A server's text is read into a tree of maps: the ordered kind takes quadratic time over many members.
using Served = nlohmann::json;

constexpr StoredString REMOTE_CONFIG_KEY{"sc_remote_config"};
// Readers add to a tunable and take it through a float. A server's "no limit", the largest int, would wrap round there.
constexpr int kLargestTunable = 1'000'000'000;

// What of a served value can stand in for the built-in one.
Json Usable(const Served& served, const Json& builtIn) {
    if (builtIn.is_string() && served.is_string()) return served.get<std::string>();
    if (builtIn.is_boolean() && served.is_boolean()) return served.get<bool>();
    if (!builtIn.is_number() || !served.is_number()) return builtIn;
    const double number = served.get<double>();
    if (std::abs(number) > std::numeric_limits<int>::max()) return builtIn;
    if (builtIn.is_number_float()) return number;
    if (number != std::trunc(number)) return builtIn;
    return std::clamp(int(number), -kLargestTunable, kLargestTunable);
}

std::string TextOf(const Served& record, const char* key) {
    const auto found = record.find(key);
    return found != record.end() && found->is_string() ? found->get<std::string>() : "";
}

const Json& BuiltIn() {
    static const Json tunables = Json::parse(Data::ReadText("services/remote_config.json"), nullptr, true, true);
    return tunables;
}

}  // namespace

RemoteConfigData::RemoteConfigData() : data(BuiltIn()) {}

std::optional<RemoteConfigData> RemoteConfigData::Parse(std::string_view text) {
    const Served record = Served::parse(text, nullptr, /*allow_exceptions=*/false);
    const auto served = record.find("data");
    if (served == record.end() || !served->is_object()) return std::nullopt;

    RemoteConfigData config;
    config.code = TextOf(record, "code");
    config.msg = TextOf(record, "msg");
    for (auto& [key, value] : config.data.items()) {
        if (served->contains(key)) value = Usable(served->at(key), value);
    }
    // Health bars divide by a boss's health.
    if (config.Get<float>("bossHP_Ratio") <= 0.f) config.data["bossHP_Ratio"] = BuiltIn()["bossHP_Ratio"];
    return config;
}

std::string RemoteConfigData::ToJson() const { return Json{{"code", code}, {"msg", msg}, {"data", data}}.dump(); }

RemoteConfigData RemoteConfigManager::Config() {
    if (auto stored = RemoteConfigData::Parse(REMOTE_CONFIG_KEY.Get())) return *stored;
    const RemoteConfigData builtIn;
    SetConfig(builtIn);
    return builtIn;
}

void RemoteConfigManager::SetConfig(const RemoteConfigData& config) { REMOTE_CONFIG_KEY.Set(config.ToJson()); }

}  // namespace hf
