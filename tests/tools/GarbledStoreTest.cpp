#include <gmock/gmock.h>

#include <climits>
#include <functional>
#include <nlohmann/json.hpp>

#include "support/Programs.h"
#include "support/TempFolder.h"

namespace hf {
namespace {

using nlohmann::json;

Outcome Play(const std::filesystem::path& save, const std::string& script) {
    return RunPlaytest(script, "--save-dir " + save.string());
}

// A new value for every stored key, from its old one and its place in the store.
using Garble = std::function<json(const json& value, int place)>;

// Every key of a store that has seen the middle of the campaign is overwritten, and the game started and used at
// random: nothing throws, nothing crashes, and no dead end or debt comes of it.
TEST(GarbledStore, PlaysOnWithEveryValueOfTheWrongTypeOrOutOfRange) {
    const TempFolder played;
    const std::string middle = std::string(HENFALL_SOURCES) + "/../tests/play/monkey_midgame.play";
    ASSERT_EQ(Play(played.path, "include " + middle).exitCode, 0);
    const json stored = json::parse(Play(played.path, "keys").output).at("keys");
    ASSERT_GT(stored.size(), 200u);

    const std::pair<const char*, Garble> cases[] = {
        {"of the wrong type", [](const json& value, int) { return value.is_string() ? json(12345) : json("garbage"); }},
        {"a float for an integer, and text that is no date or table",
         [](const json& value, int) {
             if (value.is_number_integer()) return json(1.5);
             return value.is_string() ? json("{not json ]") : json(7);
         }},
        {"out of range",
         [](const json& value, int place) {
             if (value.is_string()) return place % 2 ? json("2025-13-45T99:99:99Z") : json("");
             if (value.is_number_float()) return json(place % 2 ? 1e38 : -1e38);
             return json(place % 2 ? INT_MAX : INT_MIN);
         }},
    };
    for (const auto& [name, garble] : cases) {
        SCOPED_TRACE(name);
        const TempFolder folder;
        std::filesystem::copy(played.path, folder.path, std::filesystem::copy_options::recursive);
        std::string script;
        int place = 0;
        for (const auto& [key, value] : stored.items())
            script += "set " + json(key).dump() + " " + garble(value, place++).dump() + "\n";
        const Outcome outcome = Play(folder.path, script + "start\nmonkey 300\ncheck stats errors == 0");
        const auto failure = outcome.output.find("{\"ok\":false");
        EXPECT_EQ(failure, std::string::npos) << outcome.output.substr(failure);
        EXPECT_EQ(outcome.exitCode, 0);
    }
}

}  // namespace
}  // namespace hf
