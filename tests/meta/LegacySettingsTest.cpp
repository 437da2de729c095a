/*
 * Ties the VariableSystem settings to the exact keys and numbers they keep in the store: flags,
 * hearts, stars and the end of unlimited time. The tests write on one side, through the setting or
 * the store, and read on the other.
 */
#include "meta/legacy/VariableSystem.h"
#include "platform/Store.h"
#include "support/EngineTest.h"

namespace hf {
namespace {

using namespace VariableSystem;
using namespace std::chrono_literals;
using LegacySettingsTest = EngineTest;

TEST_F(LegacySettingsTest, EachKindOfFlagKeepsItsEncoding) {
    const struct {
        LegacyFlag flag;
        const char* key;
        bool fresh;
        int on, off;
    } cases[] = {{IsPVP, "PersonVersusPerson", false, 1, 0},
                 {UseCheatTime, "keyUseCheatTime", true, 1, 0},
                 {EventSpendCoin300, "EventSpendCoin300", false, 1, -1},
                 {FirstRaceTournament, "FirstRaceTournament", true, 0, 1}};
    for (const auto& [flag, key, fresh, on, off] : cases) {
        // Read before any Set, so this is the value of a flag whose key does not exist yet.
        EXPECT_EQ(flag.Get(), fresh) << key;
        for (const bool value : {true, false}) {
            flag.Set(value);
            // The fallback 99 belongs to no encoding, so a key that was never written cannot pass
            // for a stored flag.
            EXPECT_EQ(Store::GetInt(key, 99), value ? on : off) << key;
            EXPECT_EQ(flag.Get(), value) << key;
        }
    }
}

TEST_F(LegacySettingsTest, HeartsAreReadOnlyByTheLoaderAndStarsIgnoreTheSign) {
    Load();
    // A value written straight to the store stays unseen until the next Load, which cuts 9 down to
    // 5 and writes the 5 back.
    Store::SetInt("heart", 9);
    EXPECT_EQ(GetHeart(), 0);
    Load();
    EXPECT_EQ(GetHeart(), 5);
    EXPECT_EQ(Store::GetInt("heart"), 5);

    AddStar(-3);
    EXPECT_EQ(TotalStar.Get(), 3);
    // Spending 7 of the 3 stars stops at 0 instead of going negative.
    SpendStar(-7);
    EXPECT_EQ(TotalStar.Get(), 0);
}

TEST_F(LegacySettingsTest, UnlimitedTimeExtendsAnEndThatLiesAheadAndRestartsOneThatIsPast) {
    const Clock::Time start = std::chrono::sys_days(std::chrono::year(2025) / 1 / 15);
    const auto endAfter = [&](std::chrono::minutes wait, int first, int second) {
        Store::DeleteAll();
        Clock::UseVirtual(start);
        AddUnlimitedTime(first);
        Clock::Advance(wait);
        AddUnlimitedTime(second);
        return Store::GetString("unlimittime");
    };
    // After 10 minutes 20 of the first 30 remain, so 30 more end at minute 60. After 45 minutes
    // the first span is over, so the second counts from there and ends at minute 75.
    EXPECT_EQ(endAfter(10min, 30, 30), endAfter(0min, 0, 60));
    EXPECT_EQ(endAfter(45min, 30, 30), endAfter(0min, 0, 75));
    EXPECT_NE(endAfter(0min, 0, 60), endAfter(0min, 0, 75));
}

}  // namespace
}  // namespace hf
