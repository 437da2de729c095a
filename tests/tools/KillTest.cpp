#include <gmock/gmock.h>

#include <array>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "meta/fighters/FighterRules.h"
#include "session/Done_GameController.h"
#include "session/Rewards.h"
#include "support/GameTest.h"
#include "support/Programs.h"
#include "support/TempFolder.h"

namespace hf {
namespace {

using namespace ClassPlayerPreft;

// The first steps of the power ladder are free, and later ones wait for the campaign.
constexpr int kGold = 10'000'000, kGems = 100'000, kClearedBefore = 24, kPowerBefore = 14, kBoss = 0;
constexpr int kRounds = 24;

// Where a round's kill falls: anywhere in it, up to a second after an upgrade is asked for, or up to ten seconds
// after the first win, while the results come up.
enum class Moment { Anywhere, AtAPurchase, AfterAWin };

// A player upgrades the first fighter and wins the first boss of the boss mode, until it has been beaten once, and the
// next level. The process is killed `seconds` after the moment.
std::string Round(int cleared, bool bossBeaten, Moment moment, double seconds) {
    const std::string crash = "crash " + std::to_string(seconds) + "\n";
    std::string script = "start\n" + (moment == Moment::Anywhere ? crash : "");
    for (const int level : {bossBeaten ? 0 : LevelCode::kFirstBoss, cleared + 1}) {
        if (level == 0) continue;
        const bool first = script.find("play") == std::string::npos;
        // Once the ladder waits for the campaign, a notice says so.
        script += "arrive\npress FormFighter.Open\n" + (first && moment == Moment::AtAPurchase ? crash : "") +
                  "within 2 press FormFighter.Upgrade_power\nwithin 0.5 press FormLock.Close\n"
                  "within 2 press FormFighter.Close\narrive\nplay " +
                  std::to_string(level) + "\nautopilot invulnerable\nuntil over 300\n" +
                  (first && moment == Moment::AfterAWin ? crash : "") +
                  "autopilot off\nwait 8\nwithin 3 press PanelGiftEndGame.OnClickNoThanks\n"
                  "within 3 press FormAllButon.Home\nuntil home 10\n";
    }
    return script;
}

struct Held {
    int gold, gems, cleared, power, stars;
};

class Killed : public GameTest {
protected:
    Outcome Play(const std::string& script) const {
        return RunPlaytest(script, "--save-dir " + (folder.path / "save").string());
    }

    // What the store holds, read by a run that does not start the game.
    Held Read() const {
        const std::vector<std::string> keys{"gold", "gem", "level_name", kPower[0].Name(), kBossStars[kBoss].Name()};
        std::string script;
        for (const std::string& key : keys) script += "get " + key + "\n";
        std::istringstream lines(Play(script).output);
        std::vector<int> values;
        for (std::string line; std::getline(lines, line);) {
            const auto value = nlohmann::json::parse(line).at("value");
            values.push_back(value.is_number_integer() ? value.get<int>() : 0);
        }
        if (values.size() != keys.size()) throw std::runtime_error("the store could not be read");
        return {values[0], values[1], values[2], values[3], values[4]};
    }

    TempFolder folder;
};

// What the first fighter's power ladder costs from one level to another: in coins, and in gems.
std::pair<int, int> UpgradesPaid(int from, int to) {
    std::pair<int, int> paid;
    for (kPower[0].Set(from); kPower[0].Get() < to; kPower[0].Add(1)) {
        const UpgradeTrack ladder(0, Track::Power);
        (ladder.CostsGems() ? paid.second : paid.first) += ladder.Step().value;
    }
    return paid;
}

// Killed at any moment of a purchase or a win, the game keeps what was paid and what it bought together: after each
// kill the purse has changed by at least the rewards of the levels and the boss won, less the price of the upgrades.
TEST_F(Killed, AtRandomTheGameKeepsEveryPaymentWithWhatItPaidFor) {
    const std::string setup = "include " + std::string(HENFALL_SOURCES) + "/../tests/play/parts/taught.play\n" +
                              "set removeAdsForever 1\nset level_name " + std::to_string(kClearedBefore) +
                              "\nset gold " + std::to_string(kGold) + "\nset gem " + std::to_string(kGems) +
                              "\nset SaleUpgradeFighter 0\nset power0 " + std::to_string(kPowerBefore);
    ASSERT_EQ(Play(setup).exitCode, 0);

    // A whole round, to learn how long one takes.
    const std::string stats = Play(Round(kClearedBefore, true, Moment::AfterAWin, 1e6) + "stats").output;
    const double roundSeconds = std::stod(stats.substr(stats.rfind("\"steps\":") + 8)) / 60.0;

    std::mt19937 random(15);
    std::uniform_real_distribution<double> fraction(0.0, 1.0);
    const std::array<std::pair<Moment, double>, 3> moments{
        {{Moment::AfterAWin, 10.0}, {Moment::AtAPurchase, 1.0}, {Moment::Anywhere, roundSeconds}}};
    Held before = Read();
    for (int kill = 0; kill < kRounds; ++kill) {
        const auto [moment, span] = moments[std::size_t(kill) % moments.size()];
        Play(Round(before.cleared, before.stars > 0, moment, span * fraction(random)));
        const Held after = Read();
        SCOPED_TRACE(testing::Message() << "kill " << kill << ": cleared " << before.cleared << " to " << after.cleared
                                        << ", power " << before.power << " to " << after.power);
        const auto [coins, gems] = UpgradesPaid(before.power, after.power);
        int earnedCoins = 0, earnedGems = 0;
        for (int level = before.cleared; level < after.cleared; ++level)
            earnedCoins += Rewards::CampaignCoins(level, Difficulty::kNormal, true, false);
        if (after.stars > 0 && before.stars == 0) {
            earnedCoins += Rewards::BossCoins(kBoss, Difficulty::kNormal, true);
            earnedGems += Rewards::BossFirstWinGems(Difficulty::kNormal);
        }
        EXPECT_GE(after.gold - before.gold, earnedCoins - coins);
        EXPECT_GE(after.gems - before.gems, earnedGems - gems);
        before = after;
    }
    // The kills after a win came after it.
    EXPECT_GT(before.cleared, kClearedBefore + kRounds / 3);
    EXPECT_EQ(Play("start\narrive").exitCode, 0);
}

}  // namespace
}  // namespace hf
