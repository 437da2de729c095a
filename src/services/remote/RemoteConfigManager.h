#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace hf {

// The remote configuration as it is served and stored: `code`, `msg`, and the tunables under `data`. A record always
// holds every tunable, with a usable value of the right type.
class RemoteConfigData {
public:
    // The built-in record.
    RemoteConfigData();
    // Nothing, unless the text is JSON whose `data` is an object. A tunable that is missing or unusable gets its
    // built-in value, and unknown members are dropped.
    static std::optional<RemoteConfigData> Parse(std::string_view text);

    template <class T>
    T Get(const std::string& key) const {
        return data.at(key).get<T>();
    }
    std::string ToJson() const;

private:
    std::string code, msg;
    nlohmann::ordered_json data;
};

// Keeps the record in the store.
namespace RemoteConfigManager {

// The stored record. If there is none that can be read, the built-in one is stored and returned.
RemoteConfigData Config();
void SetConfig(const RemoteConfigData& config);

}  // namespace RemoteConfigManager
}  // namespace hf
