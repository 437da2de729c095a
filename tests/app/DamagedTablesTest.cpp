#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "engine/base/Data.h"
#include "support/Programs.h"
#include "support/TempFolder.h"

namespace hf {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The real game beside a copy of the data folder, which a test damages one file at a time.
class DamagedTablesTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        install = std::make_unique<TempFolder>();
        fs::copy(Paths::Baked().parent_path() / "henfall", install->path / "henfall");
        fs::create_directory_symlink(Paths::Baked(), install->path / "baked");
        fs::copy(Paths::Data(), install->path / "data", fs::copy_options::recursive);
    }
    static void TearDownTestSuite() { install.reset(); }

    // Starts the game with `file` holding `text` in place of its own, and gives what it said on leaving.
    static Outcome StartWith(const std::string& file, const std::string& text) {
        const fs::path path = install->path / "data" / file;
        const std::string shipped = ReadFile(path);
        WriteFile(path, text);
        const fs::path save = install->path / "save";
        fs::remove_all(save);
        // The game's own exit status, after its lines.
        Outcome outcome =
            RunShell("cd '" + install->path.string() +
                     "' && { SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 20 ./henfall --mute "
                     "--save-dir save; echo \"exit $?\" >&2; } 2>&1 >/dev/null | grep -E '^(henfall:|exit) '");
        WriteFile(path, shipped);
        const auto exit = outcome.output.rfind("exit ");
        outcome.exitCode = exit == std::string::npos ? -1 : std::stoi(outcome.output.substr(exit + 5));
        return outcome;
    }

    static inline std::unique_ptr<TempFolder> install;
};

// One number beyond any that the game holds, in each table that ships: the first one outside a comment, or the
// first attribute of an XML table; a language sheet gets a byte that is not UTF-8.
TEST_F(DamagedTablesTest, EveryShippedTableStopsTheStartOnABadNumber) {
    const std::regex number(R"re(([:\[,]\s*)(-?\d+(\.\d+)?)|(=")(-?\d+(\.\d+)?)")re");
    int tables = 0;
    for (const std::string& file : Data::List("")) {
        std::string text = Data::ReadText(file);
        if (file.starts_with("Xml/")) {
            const auto entry = text.find("</", text.find("?>"));
            ASSERT_NE(entry, std::string::npos) << file;
            text.insert(entry, "\xff");
        } else {
            // Past the XML declaration and the comments at the head of a JSON file.
            std::size_t from = file.ends_with(".xml") ? text.find("?>") : 0;
            const std::string shipped = text;
            std::smatch found;
            for (std::size_t line = from; line < text.size(); line = text.find('\n', line) + 1) {
                const std::string code = text.substr(line, text.find('\n', line) - line);
                const std::string head = code.substr(0, code.find("//"));
                if (std::regex_search(head, found, number)) {
                    const int group = found[2].matched ? 2 : 5;
                    text.replace(line + std::size_t(found.position(group)), std::size_t(found.length(group)), "1e39");
                    break;
                }
                if (text.find('\n', line) == std::string::npos) break;
            }
            // A table with no number of its own gets one in a field of its own.
            if (text == shipped) text.insert(text.find('{') + 1, "\"unknown\": 1e39, ");
        }
        const Outcome outcome = StartWith(file, text);
        ++tables;
        // The file, a path to the field in it, and what is wrong there.
        std::string refusal = R"(: \S.*: is beyond any number that the game holds)";
        if (file.ends_with(".xml")) refusal = R"(: \S.*: \w+ can't be "1e39")";
        if (file.starts_with("Xml/")) refusal = R"(: \S.*: the text is not valid UTF-8)";
        const std::string name = file.starts_with("Xml/") ? fs::path(file).stem().string() : file;
        EXPECT_TRUE(std::regex_search(outcome.output, std::regex("henfall: " + name + refusal)))
            << file << ": " << outcome.output;
        EXPECT_EQ(outcome.exitCode, 1) << file;
    }
    EXPECT_GT(tables, 100);
}

// Values that are numbers, but that no play could use, and fields that no reader knows.
TEST_F(DamagedTablesTest, RefusesWhatNoPlayCouldUse) {
    struct Case {
        const char* file;
        const char* shipped;
        const char* damaged;
        const char* field;
    };
    const Case cases[] = {
        {"fighters/fighters.json", "\"skinBonus\": 0.2,", "\"skinBonus\": 0.2, \"skinBonsu\": 0.3,",
         "skinBonsu: unknown field"},
        {"shop/vip.json", "\"points\": 5,", "\"points\": 5, \"coinz\": 2,", "coinz: unknown field"},
        {"shop/vip.json", "\"points\": 5, \"coins\": 1.1", "\"points\": 5, \"coins\": 0", "coins: must be more than 0"},
        {"shop/vip.json", "[\"gem\", 4]", "[\"gem\", -4]", "rewards[0][1]: must be more than 0"},
        {"shop/vip.json", "\"points\": 5,", "\"points\": 5.5,", "points: expected a whole number"},
        {"levels/InfomationLevel.xml", "Health=\"24\"", "Health=\"-24\"", "Health can't be -24"},
        {"levels/InfomationLevel.xml", "Scale=\"1\"", "Scale=\"1e39\"", "Scale can't be \"1e39\""},
        {"levels/Info_Difficulty.xml", "health=\"1\"", "health=\"0\"", "health can't be 0"},
        {"levels/Info_Difficulty.xml", "dokhoBoss=\"0\"", "dokhoBoss=\"7\"", "dokhoBoss can't be 7"},
        {"levels/campaign.json", "\"health\": 40,", "\"health\": 1e999,", "line 4: 1e999 is beyond"},
        {"shop/wheel.json", "10000", "1e39", "amount: is beyond"},
        {"Xml/PAPER/paperVI.xml", "</claim>", "\xc3</claim>", "paperVI: claim: the text is not valid UTF-8"},
        {"Xml/PAPER/paperVI.xml", "claim>", "claimed>", "paperVI: the key claim is missing"},
        // Tables that only a scene's objects read, or only play.
        {"sounds.json", "\"volume\": 0.5}", "\"volume\": \"x\"}", "effects[0].volume: expected a number"},
        {"sounds.json", "\"volume\": 0.5}", "\"volume\": 0.5, \"volumen\": 1}", "volumen: unknown field"},
        {"session/drops.json", "\"gemSpeed\": 4,", "\"gemSpeed\": \"4\",", "gemSpeed: expected a number"},
        {"session/drops.json", "\"drag\": 0.7}", "\"drag\": 0.7, \"darg\": 1}", "drumstick.darg: unknown field"},
        {"backgrounds.json", "\"mid\": true}", "\"mid\": true, \"mdi\": true}", "mdi: unknown field"},
        {"fighters/guns.json", "\"turnGain\": 1200}", "\"turnGain\": 1200, \"trunGain\": 1}",
         "trunGain: unknown field"},
        {"fighters/shop.json", "\"PriceVideoGem\": 4", "\"PriceVideoGem\": -4", "PriceVideoGem: can't be -4"},
        {"levels/spawner.json", "\"HealthOfEgg\": 24,", "\"HealthOfEgg\": true,",
         "HealthOfEgg: expected a whole number"},
        {"levels/looks.json", "\"egg\": \"enemies/egg\",", "\"egg\": 5,", "egg: expected a text"},
        {"bosses/MiniBoss1.json", "\"_BulletNum\": 5,", "\"_BulletNum\": 5.5,", "_BulletNum: expected a whole number"},
        {"bosses/MiniBoss1.json", "\"radius\": 1.05,", "\"radius\": 1.05, \"raduis\": 1,", "raduis: unknown field"},
        {"session/effects.json", "\"burst\": 4,", "\"burst\": \"4\",", "burst: expected"},
        {"pre_level.json", "[1500,", "[\"1500\",", "boosterPrices[0]: expected a whole number"},
        {"daily_rewards.json", "1000, 1100,", "-1000, 1100,", "cointFree[0]: can't be below 0"},
        {"services/remote_config.json", "{\"value\": 3, \"kind\": \"count\"}", "{\"value\": 3, \"knid\": \"count\"}",
         "tunables.CountNumberDie_GreatOffer.knid is not a member of a tunable"},
        {"services/tips.json", "\"AdDodge\"}", "\"AdDodge\", \"fromLevel\": 3}", "needs a first tip for everybody"},
    };
    for (const Case& bad : cases) {
        std::string text = Data::ReadText(bad.file);
        ASSERT_NE(text.find(bad.shipped), std::string::npos) << bad.file << " lacks " << bad.shipped;
        for (auto at = text.find(bad.shipped); at != std::string::npos;
             at = text.find(bad.shipped, at + std::string_view(bad.damaged).size())) {
            text.replace(at, std::string_view(bad.shipped).size(), bad.damaged);
        }
        const Outcome outcome = StartWith(bad.file, text);
        EXPECT_NE(outcome.output.find(bad.field), std::string::npos) << bad.file << ": " << outcome.output;
        EXPECT_EQ(outcome.exitCode, 1) << bad.file;
    }
}

}  // namespace
}  // namespace hf
