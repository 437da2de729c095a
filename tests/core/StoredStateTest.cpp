/*
 * Checks what the store holds after reads, earnings and totals, and how numbers turn into text and
 * back, with the weight on edges such as absent keys, overflow and malformed text. Several tests
 * write through typed keys and read by raw name, which pins the names that a save depends on.
 */
#include <climits>

#include "core/state/ClassPlayerPreft.h"
#include "core/state/Earn_gift.h"
#include "core/util/Numbers.h"
#include "platform/Store.h"
#include "support/EngineTest.h"

namespace hf {
namespace {

using namespace ClassPlayerPreft;
using StoredStateTest = EngineTest;

TEST_F(StoredStateTest, AbsentKeysReadTheirDefaultsAndFlagsAreTrueOnlyForOne) {
    EXPECT_EQ(GetPower(3), 10);
    EXPECT_EQ(GetHesodame(3), 1.f);
    // Reading a default must not write it.
    EXPECT_FALSE(kPower[3].Exists());

    SetBoosterUse(BoosterType::Fighter6, 1);
    EXPECT_EQ(Store::GetInt("quasudung10"), 1);
    Store::SetInt("IsCheckUpdateVersion", 2);
    EXPECT_FALSE(IsCheckUpdateVersion.Get());
}

TEST_F(StoredStateTest, EarnKeepsTheTotalsOfTheTwoCurrenciesAndChecksNoBalance) {
    Earn_gift::Earn("gold", 30);
    // The balance drops to 30 - 50 = -20 unhindered. Gains and losses go to separate totals, and
    // the spent one keeps its minus sign.
    Earn_gift::Earn("gold", -50);
    Earn_gift::Earn("gem", 4);
    // Zero counts as spending, so GemSpend appears with the value 0.
    Earn_gift::Earn("gem", 0);
    // Keys are case-sensitive: this one is a plain value without totals.
    Earn_gift::Earn("Gold", 5);
    Earn_gift::EarnFloat("VipPoint", 0.5f);

    const Store::Values expected{{"gold", -20},     {"GoldCollect", 30}, {"GoldSpend", -50}, {"gem", 4},
                                 {"GemCollect", 4}, {"GemSpend", 0},     {"Gold", 5},        {"VipPoint", 0.5f}};
    EXPECT_EQ(Store::All(), expected);

    Earn_gift::Earn("gem", INT_MAX);
    // The sum 4 + INT_MAX stops at the limit instead of wrapping round.
    EXPECT_EQ(gem.Get(), INT_MAX);
}

TEST_F(StoredStateTest, TotalsCountTheFirstTwentyLevelsAndTheOpenBosses) {
    mandangchon.Set(19);
    Sethighscore(500);
    // A lower score does not replace the 500. Of the three scores of 7 only index 0 counts, hence
    // 500 + 7 = 507.
    Sethighscore(400);
    for (const int index : {0, 20, kEndlessRecord}) SetHighScore(index, 7);
    Settotalscore();
    EXPECT_EQ(Store::GetInt("totalscore"), 507);

    // Two open bosses are indices 0 and 1, so the total is 1 + 2 and the third boss's 3 stars stay
    // out.
    level_boss_open.Set(2);
    for (const int boss : {0, 1, 2}) SetStarBoss(boss, boss + 1);
    SettotalstarBoss();
    EXPECT_EQ(Store::GetInt("totalstar"), 3);

    // A save edited by hand can hold scores whose sum no integer holds.
    SetHighScore(1, INT_MAX);
    Settotalscore();
    EXPECT_EQ(Store::GetInt("totalscore"), INT_MAX);
}

TEST(NumbersTest, GroupsRoundsAndParses) {
    const std::pair<int, const char*> grouped[] = {{0, "0"},        {999, "999"},          {-999, "-999"},
                                                   {1000, "1,000"}, {-123456, "-123,456"}, {1234567, "1,234,567"}};
    for (const auto& [number, text] : grouped) EXPECT_EQ(Grouped(number), text);

    // Halves go to the even neighbour: 12.5 falls to 12 and 13.5 rises to 14.
    const std::pair<float, int> rounded[] = {{12.5f, 12}, {13.5f, 14}, {-0.5f, 0}, {2.51f, 3}};
    for (const auto& [number, whole] : rounded) EXPECT_EQ(RoundToInt(number), whole);

    EXPECT_EQ(DecimalText(0.99f), "0.99");
    EXPECT_EQ(ParseFloat(" 10.1 "), 10.1f);
    for (const char* bad : {"", "1,5", "12x", "nan"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
    EXPECT_FALSE(ParseInt("99999999999"));
}

}  // namespace
}  // namespace hf
