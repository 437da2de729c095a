#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hf {

// The numbers that a tunable may hold: from `least` to `most`, or with `aboveLeast` more than `least`.
struct TunableRange {
    double least = 0, most = 0;
    bool aboveLeast = false;

    bool Holds(double number) const { return (aboveLeast ? number > least : number >= least) && number <= most; }
};

// The remote configuration as it is served and stored: `code`, `msg`, and the tunables under `data`. A record always
// holds every tunable, with a usable value. The built-in values and the ranges are `data/services/remote_config.json`.
class RemoteConfigData {
public:
    // The built-in record. A fault in the file throws a `DataError` that names it.
    RemoteConfigData();
    // Nothing, unless the text is JSON whose `data` is an object. A tunable that is missing or unusable gets its
    // built-in value, and unknown members are dropped. Each unusable value is logged with its key.
    static std::optional<RemoteConfigData> Parse(std::string_view text);

    // The range of a tunable that is a number; nothing for another or an unknown key.
    static std::optional<TunableRange> RangeOf(const std::string& key);
    // The tunables whose values the game can't use: of another type than the built-in value, a fraction where that is
    // whole, or outside the range. None in any record that `Parse` gives.
    std::vector<std::string> Unusable() const;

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
