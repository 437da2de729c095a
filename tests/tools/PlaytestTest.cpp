/*
 * Runs the playtest program on short scripts and judges it by its exit code and the JSON lines it
 * prints. RunPlaytest takes the script, one command a line, and optional arguments. The tests
 * cover failing commands, a store kept across restarts and processes, repeatable seeded runs,
 * scene switches and a damaged save. Where a test prepares a store or reads it again, a temporary
 * folder passed as --save-dir carries it from one step to the next.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/Programs.h"
#include "support/TempFolder.h"

namespace hf {
namespace {

using testing::HasSubstr;

// Every script under tests/play is only as good as these.
TEST(Playtest, FailsWhereItShould) {
    // The first text is one or more script lines, the second a part of the message they must
    // cause. The store holds gold 5 and no gem, so a missing key has to read as null and not as 0.
    const std::pair<const char*, const char*> cases[] = {
        {"expect gold 6", "gold is 5, not 6"},
        {"expect gold \"5\"", "gold is 5"},
        {"expect gem 0", "gem is null"},
        {"check get gold value > 5", "it is 5"},
        {"check get gem value < 1", "it is null"},
        {"check keys keys lacks \"gold\"", "fails"},
        {"refuse expect gold 5", "succeeded"},
        {"refuse expcet gold 6", "there is no command"},
        {"refuse check get gold valeu == 6", "no field"},
        {"set gold 5000000000", "not an integer"},
        {"wait 1", "not running"},
        {"include nowhere.play", "cannot read"},
        {"start\nuntil FormNever 0.1", "did not come"},
        {"start\nwithin 0.3 press Nothing.Here", "bound to no button"},
        {"expect gold 6\nrestart", "gold is 5"},
    };
    for (const auto& [lines, message] : cases) {
        // The line before gives each case a known value, and the one after shows that the script
        // goes on past a failure: the exit code is 1, yet the last reply is still 5. So the
        // refused 5000000000 must leave the old value in place, and a failure before a restart
        // must still count at the end.
        const Outcome outcome = RunPlaytest(std::string("set gold 5\n") + lines + "\nget gold");
        EXPECT_EQ(outcome.exitCode, 1) << lines;
        EXPECT_THAT(outcome.output, HasSubstr(message));
        EXPECT_THAT(outcome.output, testing::EndsWith("{\"ok\":true,\"value\":5}\n"));
    }
}

TEST(Playtest, AnswersEachCommandOnceAndKeepsTheStoreAcrossRestarts) {
    const TempFolder folder;
    const std::string options = "--save-dir " + folder.path.string();
    // Four commands give four replies, as comments and blank lines get none. A # inside quotes
    // belongs to the key.
    const Outcome first =
        RunPlaytest("# A comment.\nset \"a #key\" 0.1  # Another.\n\nrestart\nrestart 60\nget \"a #key\"", options);
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.output, "{\"ok\":true}\n{\"ok\":true}\n{\"ok\":true}\n{\"ok\":true,\"value\":0.1}\n");
    // A second process finds the value through the shared folder.
    EXPECT_EQ(RunPlaytest("expect \"a #key\" 0.1", options).exitCode, 0);
}

TEST(Playtest, TheSameSeedGivesTheSameRunWhetherOrNotItIsDrawn) {
    // Through the start of the first level, its hens and drops, and into a boss fight.
    const auto hash = [](const char* drawing, const char* seed) {
        const std::string script = std::string("draw ") + drawing +
                                   "\nstart\nuntil playing 30\nautopilot invulnerable\nuntil enemies 30\nwait 30"
                                   "\ncheck state score > 0\nboss 5 3\nwait 15\nstats";
        const Outcome outcome = RunPlaytest(script, std::string("--size 90x160 --seed ") + seed);
        // The drawn run's exit code would also count what the graphics driver leaves unfreed.
        EXPECT_THAT(outcome.output, testing::Not(HasSubstr("\"ok\":false"))) << outcome.output;
        // The text from the last "hash" to the end is compared. Without one, substr throws, so two
        // runs that both lack it can't pass as equal.
        return outcome.output.substr(outcome.output.rfind("hash"));
    };
    const std::string plain = hash("off", "7");
    EXPECT_EQ(hash("on", "7"), plain);
    // A hash that never changed would pass the check above, but not this one.
    EXPECT_NE(hash("off", "8"), plain);
}

// Home and play, a hundred times each: what a scene makes, its end frees.
TEST(Playtest, ObjectsAndMemoryStayFlatOverAHundredSceneSwitches) {
    const auto switches = [](int count) {
        std::string lines;
        for (int round = 0; round < count; ++round) {
            lines +=
                "play 5\nuntil playing 20\nwithin 2 press UIGameplayManager.Pause\n"
                "within 2 press FormPause.HomeBtn\nuntil home 10\narrive\n";
        }
        return lines + "stats\n";
    };
    // The first ten rounds let whatever is loaded once settle before the first measure, and the
    // next hundred must add no objects to it.
    const Outcome outcome = RunPlaytest(
        "set TutorialStart 1\nset TutorialUpgrade 1\nset StartOffer 1\nset removeAdsForever 1\n"
        "set level_name 10\nstart\narrive\n" +
        switches(10) + switches(100));
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    std::vector<nlohmann::json> measures;
    std::istringstream lines(outcome.output);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("\"objects\"") != std::string::npos) measures.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(measures.size(), 2u);
    EXPECT_EQ(measures[1]["objects"], measures[0]["objects"]);
#ifndef __SANITIZE_ADDRESS__  // Which keeps freed memory aside.
    EXPECT_LT(measures[1]["memoryMiB"].get<double>(), measures[0]["memoryMiB"].get<double>() + 8.0);
#endif
}

TEST(Playtest, ThePlayerIsToldOfAnUnreadableSave) {
    const TempFolder folder;
    // The stream is a temporary, so the file is written and closed before the program starts.
    std::ofstream(folder.path / "store.db") << std::string(200, 'x');
    const Outcome outcome =
        RunPlaytest("set SetLanguage 0\nstart\ncheck texts texts mentions \"could not be read\"\nfits",
                    "--save-dir " + folder.path.string());
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
}

}  // namespace
}  // namespace hf
