/*
 * Checks the reward and price formulas with fixed inputs, and the drop roll by counting many
 * draws. No game scene is needed, because the functions get all they use as arguments.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/base/Random.h"
#include "session/Rewards.h"
#include "session/drops/PresentKind.h"
#include "session/units/DropRoll.h"

namespace hf {
namespace {

TEST(SessionRewards, CampaignCoinsAreTruncatedFromFloats) {
    const struct {
        int level, difficulty;
        bool isNew, hasPack;
        // The pack adds a fifth: 2640 * 1.2 = 3168. Difficulty 3 pays nothing, even for a new win.
        int coins;
    } cases[] = {{0, 0, true, false, 1050},   {9, 1, true, false, 2640}, {9, 1, true, true, 3168},
                 {9, 0, false, false, 260},   {0, 1, false, false, 22},  {2, 1, false, false, 170},
                 {59, 2, true, false, 11880}, {5, 3, true, false, 0}};
    for (const auto& c : cases) EXPECT_EQ(Rewards::CampaignCoins(c.level, c.difficulty, c.isNew, c.hasPack), c.coins);
}

TEST(SessionRewards, BossesEndlessAndTheDrumstickCap) {
    EXPECT_EQ(Rewards::BossCoins(3, 2, true), 4000);
    EXPECT_EQ(Rewards::BossCoins(0, 0, false), 120);
    for (const auto& [waves, coins] : {std::pair{0, 0}, {1, 77}, {10, 1400}, {50, 21000}})
        EXPECT_EQ(Rewards::EndlessCoins(waves), coins);
    EXPECT_EQ(Rewards::CoinItemCap(0, true), 100);
    EXPECT_EQ(Rewards::CoinItemCap(9, false), 150);
}

TEST(SessionRewards, ARevivesPriceNeverFallsFromOneLevelToTheNext) {
    for (const auto& [level, price] : {std::pair{0, 840}, {14, 2520}, {15, 2520}, {59, 4950}})
        EXPECT_EQ(Rewards::Gold_Reborn(level, 0, true), price);
    EXPECT_EQ(Rewards::Gold_Reborn(0, 0, false), 16);
    EXPECT_EQ(Rewards::Gold_Reborn(20, 0, false), 297);
    // Prices may repeat, as 2520 does at levels 14 and 15, so the check allows equality between
    // neighbours.
    for (int level = 1; level < 60; ++level) {
        for (const bool isNew : {false, true})
            EXPECT_GE(Rewards::Gold_Reborn(level, 0, isNew), Rewards::Gold_Reborn(level - 1, 0, isNew)) << level;
    }
    // The flag works the other way round from Gold_Reborn: here true gives the lower price, 96
    // against 800.
    EXPECT_EQ(int(Rewards::BossRevivePrice(0, 0, true)), 96);
    EXPECT_EQ(int(Rewards::BossRevivePrice(0, 0, false)), 800);
}

TEST(DropRoll, FollowsTheWeightsOrTheFixedShare) {
    using namespace PresentKind;
    // Fighters 0 and 2 weigh 1 and 3, power 1 and a bullet level 5.
    const std::vector<float> sums{0, 1, 1, 4, 4, 4, 4, 4, 5, 10, 0};
    // The steps between the sums are the weights, 10 in all, and half of the rolls drop nothing.
    // Fighter 2 thus gets 3 / 10 * 50 = 15 percent. With a share of 12, power and bullet level
    // split 12 percent of the drops 1 to 5, giving 1 and 5 percent, and the fighters split the
    // other 44 percent 1 to 3.
    const struct {
        std::optional<float> share;
        std::array<float, kNone + 1> percent;
    } cases[] = {{{}, {5, 0, 15, 0, 0, 0, 0, 5, 25, 50}}, {12.f, {11, 0, 33, 0, 0, 0, 0, 1, 5, 50}}};
    for (const auto& c : cases) {
        // The fixed seed makes the counts repeatable.
        RandomStream random(7);
        std::array<int, kNotRolled + 1> counts{};
        for (int i = 0; i < 20000; ++i) ++counts.at(TinhXacSuat({sums, 50.f, c.share}, kNotRolled, random));
        // Dividing by 200 turns counts out of 20000 into percent. A kind with no weight has no
        // tolerance and must not appear at all.
        for (int kind = 0; kind <= kNone; ++kind)
            EXPECT_NEAR(counts[kind] / 200.0, c.percent[kind], c.percent[kind] == 0 ? 0 : 1) << kind;
    }
}

}  // namespace
}  // namespace hf
