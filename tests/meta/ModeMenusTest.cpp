/*
 * Checks the menus of the boss, endless and raid modes: what they lock, what they show and what
 * they store when a run is chosen. Tests set the stored progress, open one menu alone and press
 * its buttons. The result is read from the stored choice, or from the session flag that tells
 * whether a level was chosen.
 */
#include "core/util/Numbers.h"
#include "meta/MenuTest.h"
#include "meta/modes/FormBoss.h"
#include "meta/modes/FormChosenFighterDailyChallenger.h"
#include "meta/modes/FormDailyChallenger.h"
#include "meta/modes/FormEndless.h"
#include "meta/modes/FormNotificationForDailyChallenger.h"
#include "session/Done_GameController.h"

namespace hf {
namespace {

using namespace ClassPlayerPreft;
using ModeMenus = MenuTest;

TEST_F(ModeMenus, ABossNeedsItsLevelAndADifficultyTheOneBefore) {
    struct Case {
        int cleared, boss, stars, difficulty;
        bool starts;
    };
    const std::array<std::string, 3> buttons{"FormBoss.Press_Easy", "FormBoss.PressMedium", "FormBoss.PressHard"};
    // A boss needs four cleared levels for each place in the row: boss 1 opens at 8 and boss 14 at
    // 60, so 7 and 59 fall one short. A difficulty needs as many stars as its index: hard, index
    // 2, is refused with 1 star and starts with 2.
    for (const Case& c :
         {Case{3, 0, 0, 0, false}, Case{7, 1, 0, 0, false}, Case{8, 1, 0, 0, true}, Case{8, 1, 0, 1, false},
          Case{8, 1, 1, 2, false}, Case{8, 1, 2, 2, true}, Case{59, 14, 0, 0, false}, Case{60, 14, 0, 0, true}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.cleared << ", stars " << c.stars);
        SetStarBoss(c.boss, c.stars);
        OpenAlone(&ManagerUIHome::formBoss, c.cleared).Chon_Boss(c.boss);
        ASSERT_TRUE(Press(buttons[c.difficulty]));
        ASSERT_EQ(Done_GameController::Current->ChosenLvCampaign, c.starts);
        // A refused press has chosen nothing, so there is no stored boss or difficulty to compare.
        if (!c.starts) continue;
        EXPECT_EQ(mandangchon.Get(), c.boss);
        EXPECT_EQ(difficulty.Get(), c.difficulty);
    }
}

TEST_F(ModeMenus, TheBossMenuShowsWhatAWinPaysAndKeepsItsRowInStep) {
    // Two stars mean that the first two difficulties are beaten, so the second shows its star and
    // the third still offers its first bonus.
    SetStarBoss(3, 2);
    const FormBoss& menu = OpenAlone(&ManagerUIHome::formBoss, 16);
    ASSERT_TRUE(Press("FormBoss.OpenEachBoss:3"));
    EXPECT_EQ(menu.difficulties[0].coin->text, "270");
    EXPECT_EQ(menu.difficulties[2].coin->text, "4,000");
    EXPECT_TRUE(menu.difficulties[1].star->IsActive());
    EXPECT_TRUE(menu.difficulties[2].FirstBonus->IsActive());

    // Each arrow is pressed until it refuses, so the loop ends only if the bosses stop at 14 and
    // at 0 instead of wrapping round. The last boss must then be within reach in the row.
    for (const auto& [arrow, last] : {std::pair{"FormBoss.NextBoss", 14}, {"FormBoss.PreviousBoss", 0}}) {
        while (Press(arrow)) continue;
        Engine::Run(0.5f);
        EXPECT_EQ(showing_boss.Get(), last);
        EXPECT_TRUE(Press("FormBoss.OpenEachBoss:" + std::to_string(last)));
    }
}

TEST_F(ModeMenus, EachEndlessRewardIsClaimedOnce) {
    // A record of 29 is enough for rewards 0 and 1 but not for reward 2.
    SetHighScore(kEndlessRecord, 29);
    OpenAlone(&ManagerUIHome::formEndless, 6);
    EXPECT_FALSE(Press("FormEndless.Complete:2"));
    ASSERT_TRUE(Press("FormEndless.Complete:1"));
    EXPECT_EQ(StoredInt{"CountEpicBox"}.Get(), 1);

    // Opening the menu anew shows that the claim was stored, and that it leaves the unclaimed
    // reward 0 available.
    OpenAlone(&ManagerUIHome::formEndless, 6);
    EXPECT_FALSE(Press("FormEndless.Complete:1"));
    EXPECT_TRUE(Press("FormEndless.Complete:0"));
}

TEST_F(ModeMenus, TheRaidIsLockedUntilLevelFive) {
    EXPECT_FALSE(OpenAlone(&ManagerUIHome::formDailyChallenger, 4).IsShown());
    EXPECT_TRUE(Shows("Clear level 5"));
    // Together with the half second in OpenAlone this makes 2.1 seconds, by which time the notice
    // must have gone by itself.
    Engine::Run(1.6f);
    EXPECT_FALSE(Home().formNotificationForDailyChallenger->IsShown());
}

TEST_F(ModeMenus, TheRaidOffersItsThreeRunsInTurn) {
    const std::array<std::string, 3> buttons{"StartFree", "BuyIAPX2", "BuyIAPX4"};
    for (const int run : {0, 1, 2, 3, 7}) {
        SCOPED_TRACE(run);
        FormDailyChallenger& raid = OpenAlone(&ManagerUIHome::formDailyChallenger, 5);
        CountTimePlayDailyChallenger.Set(run);
        // Opened a second time because the first opening came before the run count was set.
        raid.Open();
        for (int button = 0; button < 3; ++button) {
            // Only the button whose index equals the count may respond; with 3 or 7 runs played
            // none does, and the rest of the round is skipped.
            EXPECT_EQ(Press("FormDailyChallenger." + buttons[button]), button == run);
        }
        if (run > 2) continue;
        EXPECT_EQ(raid.txtCoin->text, Grouped(coinDailyChalenger.Get()));
        if (run > 0) {
            // The press is itself the condition: it is tried again until the fighter screen is
            // ready to take it, for at most 5 seconds.
            ASSERT_TRUE(RunUntil([] { return Press("FormChosenFighterDailyChallenger.ChosenFighter:6"); }, 5.f));
            EXPECT_EQ(idFighterTest.Get(), 6);
        }
        EXPECT_EQ(typeResult.Get(), run);
        EXPECT_EQ(typePlay.Get(), run == 0 ? PlayType::kDaily : PlayType::kDailyChosenFighter);
    }
}

}  // namespace

}  // namespace hf
