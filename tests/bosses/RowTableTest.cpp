/*
 * Checks how RowTable reads rows from JSON, spreads the daily steps and picks the row to play
 * with. Steps that the JSON leaves out take the values of the last key before them, and Blend then
 * replaces some columns with values between the first and the last step.
 */
#include "bosses/ThongtinBoss.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/state/GameTypes.h"
#include "support/EngineTest.h"

namespace hf {
namespace {

using RowTableTest = EngineTest;

template <class Row>
RowTable<Row> Table(const std::string& json) {
    return Data::Parse(json, "table").As<RowTable<Row>>();
}

struct Counted {
    int bullets = 0;
    float speed = 0.f;
    static Columns<Counted> Layout() { return {{"bullets", &Counted::bullets}, {"speed", &Counted::speed}}; }
};

TEST_F(RowTableTest, BlendsByNinthsOrTenthsAndKeepsTheDelays) {
    auto table = Table<ThongtinBoss>(
        R"({"daily": {"0": {"delaymin1": 3}, "5": {"delaymin1": 1}, "9": {"speed2": 9, "FireRate2": 10}}})");
    auto tooLong = table;
    tooLong.daily.push_back(table.daily.back());
    table.Blend();
    tooLong.Blend();
    for (std::size_t step = 0; step < kDailySteps; ++step) {
        // Ninths reach the last value at step 9, while tenths stop one short: 10 * 9 / 10 leaves 9
        // there instead of 10.
        EXPECT_FLOAT_EQ(table.daily[step].speed2, float(step));
        EXPECT_FLOAT_EQ(table.daily[step].FireRate2, float(step));
        EXPECT_EQ(table.daily[step].delaymin1, step < 5 ? 3.f : 1.f);
    }
    EXPECT_EQ(tooLong.daily[4].speed2, 0.f);
}

TEST_F(RowTableTest, CountsMoveByWholeTenths) {
    // The step is an integer tenth of the difference, taken nine times: 5 to 15 gives 5 + 9 * 1 =
    // 14, and 5 to 12 stays at 5 because 7 / 10 is 0.
    for (const auto& [first, last, reached] : {std::array{5, 15, 14}, {5, 12, 5}, {15, 5, 6}}) {
        RowTable<Counted> table{.daily = std::vector(kDailySteps, Counted{first})};
        table.daily.back().bullets = last;
        table.Blend();
        EXPECT_EQ(table.daily.back().bullets, reached) << first << " to " << last;
    }
}

TEST_F(RowTableTest, OnlyTheDailyChallengeUsesTheTemplateAndMissingRowsAreClamped) {
    const auto table = Table<Counted>(R"({"rows": [{"bullets": 1}, {"bullets": 2}], "daily": {"0": {"bullets": 7}}})");
    EXPECT_EQ(table.For(-1).bullets, 1);
    EXPECT_EQ(table.For(5).bullets, 2);
    ClassPlayerPreft::typePlay.Set(PlayType::kDailyChosenFighter);
    EXPECT_EQ(table.For(5).bullets, 7);
    EXPECT_THROW(Table<Counted>(R"({"rows": [{"bulets": 1}]})"), DataError);
}

}  // namespace
}  // namespace hf
