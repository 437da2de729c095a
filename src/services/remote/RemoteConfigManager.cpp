/*
 * Lays served or stored tunables over a checked set of built-in values. BuiltIn reads the file on
 * first use and keeps each number's range beside the values. A new record copies these values, and
 * Parse overwrites in such a copy only what passes Fault, the check that ReadBuiltIn and Unusable
 * apply as well. Config and SetConfig carry the record to and from the store as JSON text.
 */
#include "services/remote/RemoteConfigManager.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <cmath>
#include <limits>
#include <map>

#include "core/state/StoredKey.h"
#include "engine/base/Data.h"

namespace hf {
namespace {

using Json = nlohmann::ordered_json;
// A server's text is read into a tree of maps: the ordered kind takes quadratic time over many members.
using Served = nlohmann::json;

constexpr StoredString REMOTE_CONFIG_KEY{"sc_remote_config"};
constexpr const char* kBuiltInFile = "services/remote_config.json";

// The built-in values, in the order of the file, and the range of each number among them.
struct BuiltInConfig {
    Json values;
    std::map<std::string, TunableRange, std::less<>> ranges;
};

std::string Describe(const TunableRange& range) {
    return range.aboveLeast ? fmt::format("more than {} and at most {}", range.least, range.most)
                            : fmt::format("from {} to {}", range.least, range.most);
}

// Why a value can't stand for a tunable whose built-in value is `builtIn`; nothing if it can.
template <class Value>
std::optional<std::string> Fault(const Value& value, const Json& builtIn, const std::optional<TunableRange>& range) {
    // The built-in value's type decides which check applies.
    if (builtIn.is_string()) return value.is_string() ? std::nullopt : std::optional<std::string>("must be text");
    if (builtIn.is_boolean())
        return value.is_boolean() ? std::nullopt : std::optional<std::string>("must be true or false");
    if (!value.is_number()) return "must be a number";
    double number = value.template get<double>();
    // A fraction is checked as the game holds it, a float: a tiny ratio is 0 there.
    if (builtIn.is_number_float() && std::abs(number) <= std::numeric_limits<float>::max()) number = float(number);
    // For a whole tunable 3.0 passes and 3.5 does not.
    if (!builtIn.is_number_float() && number != std::trunc(number)) return "must be a whole number";
    // The range is present here: ReadBuiltIn records one for every numeric tunable before it calls
    // this check, and the other callers look it up by the same key.
    if (!range->Holds(number)) return "must be " + Describe(*range);
    return std::nullopt;
}

// Since this never returns, code after a call can rely on what was just checked, such as a kind
// that was found.
[[noreturn]] void FailBuiltIn(std::string_view field, std::string_view problem) {
    throw DataError(field.empty() ? fmt::format("{}: {}", kBuiltInFile, problem)
                                  : fmt::format("{}: {} {}", kBuiltInFile, field, problem));
}

TunableRange ReadKind(const std::string& name, const Json& kind) {
    // Refusing unknown members makes a misspelled bound an error instead of a missing limit.
    for (const auto& [member, ignored] : kind.items()) {
        if (member != "least" && member != "above" && member != "most")
            FailBuiltIn("kinds." + name + "." + member, "is not a member of a kind");
    }
    const auto number = [&](const char* member) {
        if (!kind.contains(member) || !kind[member].is_number())
            FailBuiltIn("kinds." + name + "." + member, "must be a number");
        return kind[member].get<double>();
    };
    // A kind with "above" 0 and "most" 1 refuses 0 and accepts 0.5 and 1; with "least" 0 it would
    // accept 0 too.
    const bool aboveLeast = kind.contains("above");
    return {.least = number(aboveLeast ? "above" : "least"), .most = number("most"), .aboveLeast = aboveLeast};
}

std::optional<TunableRange> Find(const std::map<std::string, TunableRange, std::less<>>& ranges, std::string_view key) {
    const auto found = ranges.find(key);
    return found != ranges.end() ? std::optional(found->second) : std::nullopt;
}

BuiltInConfig ReadBuiltIn() {
    // With exceptions off, a syntax error comes back as a discarded value, tested next. The last
    // argument allows comments in the file.
    const Json file = Json::parse(Data::ReadText(kBuiltInFile), nullptr, /*allow_exceptions=*/false, true);
    if (file.is_discarded()) FailBuiltIn("", "is not valid JSON");
    for (const char* member : {"kinds", "tunables"}) {
        // Reading an absent member of a const JSON object with [] is undefined, so its presence is
        // tested first.
        if (!file.contains(member) || !file[member].is_object()) FailBuiltIn(member, "must be an object");
    }
    std::map<std::string, TunableRange> kinds;
    // The kinds come first because the tunables refer to them by name.
    for (const auto& [name, kind] : file["kinds"].items()) kinds[name] = ReadKind(name, kind);

    BuiltInConfig config;
    for (const auto& [key, tunable] : file["tunables"].items()) {
        const std::string where = "tunables." + key;
        if (!tunable.contains("value")) FailBuiltIn(where + ".value", "is missing");
        for (const auto& [member, ignored] : tunable.items()) {
            if (member != "value" && member != "kind")
                FailBuiltIn(where + "." + member, "is not a member of a tunable");
        }
        const Json& value = tunable["value"];
        if (value.is_number()) {
            // A missing kind becomes a null value, so it ends in the same message as one that is
            // not text or names no kind.
            const Json& name = tunable.contains("kind") ? tunable["kind"] : Json();
            const auto kind = name.is_string() ? kinds.find(name.get<std::string>()) : kinds.end();
            if (kind == kinds.end()) FailBuiltIn(where + ".kind", "must name one of the kinds");
            // A whole number is read as an int.
            constexpr double kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
            // A kind reaching 3000000000 is refused for a value written as 5 but allowed for 5.0.
            // This is what keeps the get<int> in Parse from overflowing.
            if (value.is_number_integer() && (kind->second.least < kLeast || kind->second.most > kMost))
                FailBuiltIn(where + ".kind", "must lie within the range of an int");
            config.ranges[key] = kind->second;
        } else if (!value.is_boolean() && !value.is_string()) {
            FailBuiltIn(where + ".value", "must be a number, a bool or text");
        }
        // Compared with itself a value always has the right type, so this tests a number against
        // its own range, which must be recorded by now.
        if (const auto fault = Fault(value, value, Find(config.ranges, key))) FailBuiltIn(where + ".value", *fault);
        config.values[key] = value;
    }
    return config;
}

const BuiltInConfig& BuiltIn() {
    // Read once and shared by all records. If the reading throws, nothing is kept and the next
    // call tries again.
    static const BuiltInConfig config = ReadBuiltIn();
    return config;
}

std::string TextOf(const Served& record, const char* key) {
    const auto found = record.find(key);
    return found != record.end() && found->is_string() ? found->get<std::string>() : "";
}

}  // namespace

RemoteConfigData::RemoteConfigData() : data(BuiltIn().values) {}

std::optional<TunableRange> RemoteConfigData::RangeOf(const std::string& key) { return Find(BuiltIn().ranges, key); }

std::optional<RemoteConfigData> RemoteConfigData::Parse(std::string_view text) {
    const Served record = Served::parse(text, nullptr, /*allow_exceptions=*/false);
    // find gives end for anything that is not an object, discarded text included, so one test
    // covers all these cases.
    const auto served = record.find("data");
    if (served == record.end() || !served->is_object()) return std::nullopt;

    RemoteConfigData config;
    config.code = TextOf(record, "code");
    config.msg = TextOf(record, "msg");
    // Going through the built-in keys is what drops unknown members. Until it is overwritten, each
    // value is still the built-in one, which Fault needs for comparison and a refused tunable
    // keeps.
    for (auto& [key, value] : config.data.items()) {
        const auto given = served->find(key);
        if (given == served->end()) continue;
        if (const auto fault = Fault(*given, value, RangeOf(key))) {
            spdlog::warn("Remote configuration: {} {}; the built-in {} stands", key, *fault, value.dump());
        } else if (value.is_number_integer()) {
            // The built-in type wins over the served one: 3.0 becomes 3 here, and a served 3
            // becomes 3.0 in the next branch. Later checks and reads thus see the same type.
            value = given->get<int>();
        } else if (value.is_number_float()) {
            value = given->get<double>();
        } else {
            value = *given;
        }
    }
    return config;
}

std::vector<std::string> RemoteConfigData::Unusable() const {
    std::vector<std::string> keys;
    for (const auto& [key, builtIn] : BuiltIn().values.items()) {
        // A missing tunable counts as unusable too. Its presence is tested first because data is
        // const here.
        if (!data.contains(key) || Fault(data[key], builtIn, RangeOf(key))) keys.push_back(key);
    }
    return keys;
}

// Writes the same three members that Parse reads, so a stored record can be read back.
std::string RemoteConfigData::ToJson() const { return Json{{"code", code}, {"msg", msg}, {"data", data}}.dump(); }

// The stored text is parsed on each call, so keep the result when reading several tunables. Parse
// fills gaps from the built-in values, but the completed record is not written back.
RemoteConfigData RemoteConfigManager::Config() {
    if (auto stored = RemoteConfigData::Parse(REMOTE_CONFIG_KEY.Get())) return *stored;
    const RemoteConfigData builtIn;
    SetConfig(builtIn);
    return builtIn;
}

void RemoteConfigManager::SetConfig(const RemoteConfigData& config) { REMOTE_CONFIG_KEY.Set(config.ToJson()); }

}  // namespace hf
