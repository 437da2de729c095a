/*
 * Plays whole sessions through Done_GameController and checks lives, bullet levels, power mode,
 * the clock, payouts, revives and the forms shown afterwards. Most tests set stored values, call
 * Start from SessionTest, trigger a death or a victory, and then run the engine for a measured
 * time. Stored values carry over between the rows of a table, so the order of rows can matter.
 */
#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "engine/base/Time.h"
#include "meta/campaign/FormCampaign.h"
#include "meta/shop/FormDonate.h"
#include "services/remote/RemoteSetting.h"
#include "session/SessionTest.h"
#include "session/hud/FormPause.h"
#include "session/results/FormWinCampaign.h"

namespace hf {
namespace {

class Controller : public SessionTest {
protected:
    // The assertion returns from this helper alone, so after a failure the calling test still runs
    // on to its own checks.
    static void WinAndAwaitResult() {
        Session().ShowVictory();
        ASSERT_TRUE(RunUntil([] { return ManagerUIIngame::current->formWinCampaign->isOpened; }, 9.f));
    }
};

// Each row starts one play type and then overwrites life and level with 2 and 7, so that the
// losses can be compared. A death at level 7 leaves 6 in the campaign, 4 in endless play and 7
// with a daily chosen fighter.
TEST_F(Controller, EachPlayTypeStartsWithItsLivesAndLosesItsBulletLevels) {
    const struct {
        int playType, lives, level, sevenAfterDeath;
    } cases[] = {{PlayType::kCampaign, 1, 1, 6}, {PlayType::kEndless, 3, 1, 4},
                 {PlayType::kBoss, 1, 10, 6},    {PlayType::kTryOut, 10000, 10, 6},
                 {PlayType::kDaily, 2, 10, 6},   {PlayType::kDailyChosenFighter, 2, 10, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.playType);
        Start(c.playType, 0);
        EXPECT_EQ(Session().life, c.lives);
        EXPECT_EQ(Session().levelOfBullet, c.level);

        Session().life = 2;
        Session().levelOfBullet = 7;
        Die();
        // The fighter is still away 1.9 s after the death. One life was left, so play then resumes
        // without a revive.
        Engine::Run(1.9f);
        EXPECT_FALSE(Session().fighter->IsActive());
        AwaitPlay();
        EXPECT_EQ(Session().life, 1);
        EXPECT_EQ(Session().levelOfBullet, c.sevenAfterDeath);
    }
}

TEST_F(Controller, LosingTheFocusOnTheWayHomeDoesNotHoldTheLoadingScreen) {
    Stored::removeAdsForever.Set(1);
    for (const bool isRespawning : {false, true}) {
        SCOPED_TRACE(isRespawning);
        Start();
        if (isRespawning) {
            // The respawn turns play on again behind the loading screen.
            Session().life = 2;
            Die();
            Engine::Run(1.5f);
        }
        ManagerUIIngame::current->formPause->HomeBtn();
        EXPECT_FALSE(Session().Game_state);
        Engine::Run(1.f);
        // Losing the focus while the home screen loads must not stop the loading, so home has to
        // appear within 3 s.
        Session().OnApplicationPause(true);
        ASSERT_TRUE(RunUntil([] { return bool(ManagerUIHome::current); }, 3.f));
        Engine::Run(0.1f);
    }
}

TEST_F(Controller, BoostersApplyOnceAndTheFirstKillBringsTheBoughtPower) {
    for (auto booster :
         {BoosterType::B, BoosterType::P, BoosterType::Life, BoosterType::Fighter3, BoosterType::Fighter5})
        Stored::SetBoosterUse(booster, 1);
    Stored::kQuest[0].Set(41);
    // The boosters are stored before Start because they are applied as the session begins. Level
    // and lives each rise from 1 to 2. Both fighter boosters are set, yet fighter 3 is the one in
    // play and the use of fighter 5 is cleared as well.
    Start();
    EXPECT_EQ(Session().levelOfBullet, 2);
    EXPECT_EQ(Session().life, 2);
    EXPECT_EQ(Session().typeFighter, 3);
    EXPECT_EQ(Stored::GetQuest(107), 4);
    EXPECT_EQ(Stored::GetBoosterUse(BoosterType::Fighter5), 0);

    // Damage of 10 equals the default health given by AddHen, so each blow kills. Two kills may
    // leave just one power item, and the first hen stands low so that it soon reaches the fighter.
    AddHen({0.f, -2.f}).TakeDamage(10.f);
    AddHen({2.f, 2.f}).TakeDamage(10.f);
    EXPECT_EQ(Tagged("pow").size(), 1u);
    ASSERT_TRUE(RunUntil([] { return Session().power; }, 4.f));
    // RunUntil stopped when power came on, so the mode has to end between 11.8 s and 12.1 s after
    // that.
    Engine::Run(11.8f);
    EXPECT_TRUE(Session().power);
    Engine::Run(0.3f);
    EXPECT_FALSE(Session().power);
}

TEST_F(Controller, PowerModeKeepsItsTimeOverAFighterChangeAndCapsTheLevelAtItsEnd) {
    Start();
    Session().levelOfBullet = 10;
    Session().Turn_On_StatePow();
    // Power mode lets the level pass 10, and its end brings 11 back to 10.
    Session().Addition_Bullet(1);
    EXPECT_EQ(Session().levelOfBullet, 11);
    // The fighter changes after 6 s. Power is still on at 9.9 s and off at 10.1 s, so the change
    // neither restarts nor shortens the ten seconds.
    Engine::Run(6.f);
    Session().Translate_Type_Player(1);
    Engine::Run(3.9f);
    EXPECT_TRUE(Session().power);
    Engine::Run(0.2f);
    EXPECT_FALSE(Session().power);
    EXPECT_EQ(Session().levelOfBullet, 10);
    EXPECT_EQ(Session().SpeedIncreedBackGroundIncredEarnPow, 1.f);
}

TEST_F(Controller, TheClockOutlivesAPauseOnAnyFrameAndADeath) {
    Start();
    Session().life = 2;
    // The pause comes in the middle of every frame, after that frame's time has passed.
    struct Pauser : Component {
        // The scale flips between 1 and 0 on each update. Pauser doesn't restore it when
        // destroyed, so the flips have to come out even for time to go on afterwards.
        void OnUpdate() override { Time::scale = Time::scale == 0.f ? 1.f : 0.f; }
    };
    Object& pauser = Scene::Root().AddChild("Pauser");
    pauser.Add<Pauser>();
    Engine::Run(6.5f);
    pauser.Destroy();
    EXPECT_EQ(Session().time_level, 4);

    Die();
    AwaitPlay();
    const int before = Session().time_level;
    // Five ticks in 5.1 s show that one clock runs after the respawn. A stopped clock would add 0,
    // and a second one running beside it would add 10.
    Engine::Run(5.1f);
    EXPECT_EQ(Session().time_level, before + 5);
}

TEST_F(Controller, AVictoryPaysAndRecordsByLevelAndDifficulty) {
    // The rows build on each other. The first win at level 8 pays 2250 and moves the progress from
    // 8 to 9, and the repeat pays 245. Level 1 then earns a new star at difficulty 1 and another
    // at difficulty 2. The third and last rows add no star and pay nothing.
    const struct {
        int level, difficulty, coins, stars, progress;
    } cases[] = {{8, 0, 2250, 9, 9}, {8, 0, 245, 9, 9},   {1, 0, 0, 9, 9}, {1, 1, 1320, 10, 9},
                 {1, 1, 154, 10, 9}, {1, 2, 1440, 11, 9}, {1, 2, 0, 11, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coins);
        Stored::difficulty.Set(c.difficulty);
        Start(PlayType::kCampaign, c.level);
        // Gold is emptied for each row, so the check sees one payout plus the bonus of 7, such as
        // 2250 + 7 = 2257.
        Stored::gold.Set(0);
        Session().AddCoinBonus(7);
        WinAndAwaitResult();
        EXPECT_EQ(Stored::gold.Get(), c.coins + 7);
        EXPECT_EQ(Stored::Star_Campaign.Get(), c.stars);
        EXPECT_EQ(Stored::LevelName.Get(), c.progress);
    }
    EXPECT_EQ(Stored::GetQuest(1), 1);
    EXPECT_EQ(Stored::GetQuest(2), 7);
}

TEST_F(Controller, OnlyTheFirstWinOverABossPaysGems) {
    Stored::showing_boss.Set(2);
    Stored::difficulty.Set(Difficulty::kHard);
    // Gold isn't reset here. The second win adds 270 to the 2500 of the first, while the gems stay
    // at 3.
    for (const int gold : {2500, 2770}) {
        Start(PlayType::kBoss, 2);
        WinAndAwaitResult();
        EXPECT_EQ(Stored::gold.Get(), gold);
        EXPECT_EQ(Stored::gem.Get(), 3);
        EXPECT_EQ(Stored::GetStarBoss(2), 2);
    }
}

TEST_F(Controller, AWinWithLiveEnemiesIsOneVictoryAndStartsNoWave) {
    Stored::mandangchon.Set(kProgress);
    // Start would end the first wave, so this test enters gameplay itself and waits until real
    // enemies are alive.
    EnterGameplay();
    ASSERT_TRUE(RunUntil([] { return Session().Game_state && !Wave().ListDone.empty(); }));
    WinAndAwaitResult();
    // Removing the enemies on victory must not count as clearing the wave. Otherwise the wave
    // number would move on from 1 or a second victory would be recorded.
    EXPECT_EQ(WaveManager::Current->noOfWaveOfThisLevel, 1);
    EXPECT_TRUE(Wave().ListDone.empty());
    EXPECT_EQ(Stored::GetQuest(2), 1);
}

TEST_F(Controller, TheCountdownTakesTwelveSecondsAndWaitsForAShop) {
    Start();
    Session().AddScore(900);
    Die();
    // The time with the countdown enabled is 5.5 + 6.9 = 12.4 s without a defeat, and 0.2 s more
    // brings it. The 20 s in between don't count, because countingTimeLost is off.
    Engine::Run(5.5f);
    Session().countingTimeLost = false;
    Engine::Run(20.f);
    Session().CountTimeLost2();
    Engine::Run(6.9f);
    EXPECT_EQ(Session().stateWinLose, StateWinLose::None);
    Engine::Run(0.2f);
    EXPECT_EQ(Session().stateWinLose, StateWinLose::Lose);
    Engine::Run(5.f);
    // Five more seconds must not record the same defeat again.
    EXPECT_EQ(StoredInt{"countDie"}.Get(), 1);
    EXPECT_EQ(Stored::GetHighScore(kProgress), 900);
}

TEST_F(Controller, RevivesRunOutByPlayType) {
    // With the limit at 3, the campaign offers a revive after 2 uses but not after 3. For the
    // chosen fighter the offer depends on the stored run: 1 use is too many for run 1 but allowed
    // for run 2, where 2 are too many. Daily play offers none even at 0.
    const struct {
        int playType, paidRun, used;
        bool offered;
    } cases[] = {{PlayType::kCampaign, 0, 2, true},
                 {PlayType::kCampaign, 0, 3, false},
                 {PlayType::kDaily, 0, 0, false},
                 {PlayType::kDailyChosenFighter, 1, 1, false},
                 {PlayType::kDailyChosenFighter, 2, 1, true},
                 {PlayType::kDailyChosenFighter, 2, 2, false}};
    for (const auto& c : cases) {
        Stored::typeResult.Set(c.paidRun);
        Start(c.playType, 0);
        RemoteSetting::current->limit_saveme = 3;
        // The last life is needed here, since a death with lives left would respawn the fighter
        // without asking.
        Session().life = 1;
        Session().countAmountUseRevival = c.used;
        Die();
        EXPECT_EQ(Session().stateWinLose == StateWinLose::None, c.offered) << c.playType << " " << c.used;
    }
}

TEST_F(Controller, EndlessPaysForTheWavesPassed) {
    Start(PlayType::kEndless, 0);
    // Standing in wave 11 means 10 waves passed. They pay 1400 and set the record to 10.
    WaveManager::Current->noOfWaveOfThisLevel = 11;
    Session().TuChoiHoiSinh();
    Engine::Run(2.f);
    EXPECT_EQ(Stored::gold.Get(), 1400);
    EXPECT_EQ(Stored::GetHighScore(Stored::kEndlessRecord), 10);
}

TEST_F(Controller, DefeatsTeachFirstAndThenIntroduceTheOffersInOrder) {
    Start();
    Session().stateWinLose = StateWinLose::Lose;
    StoredInt{"countDie"}.Set(99);
    // Without TutorialUpgrade no offer is introduced, even after 99 defeats.
    Session().Show_Prioritize_rate_push_offer();
    EXPECT_FALSE(StoredInt{"firstShowStart"}.Exists());

    StoredInt{"TutorialUpgrade"}.Set(1);
    // Each call introduces one offer. A key must be absent just before its own call, which proves
    // that the earlier calls didn't run ahead.
    for (const char* key : {"firstShowStart", "firstShowGreat", "firstShowSuper"}) {
        EXPECT_FALSE(StoredInt{key}.Exists()) << key;
        Session().Show_Prioritize_rate_push_offer();
        EXPECT_TRUE(StoredInt{key}.Exists()) << key;
    }
}

// Victories above the donate level are counted first; at the donate level itself a count of 0 asks, whatever the step.
TEST_F(Controller, AVictoryAsksForADonationInTheRhythmOfItsStep) {
    Start();
    Session().stateWinLose = StateWinLose::Win;
    for (const char* key : {"TutorialNextLevel", "darate", "isShowPush"}) StoredInt{key}.Set(1);
    const int from = RemoteSetting::current->donate_level_show;
    // One level above the donate level with step 3, a count of 2 becomes 3 and asks, while 3
    // becomes 4 and doesn't. With step 0, a count of 0 becomes 1 there and stays silent. At the
    // donate level itself 0 asks, but 1 or 2 doesn't, and below that level nothing asks.
    const struct {
        int reached, step, counted;
        bool asks;
    } cases[] = {{from, 0, 0, true},     {from, 0, 1, false},     {from, 3, 0, true},      {from, 3, 2, false},
                 {from + 1, 3, 2, true}, {from + 1, 0, 0, false}, {from - 1, 3, 0, false}, {from + 1, 3, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "reached " << c.reached << ", step " << c.step << ", " << c.counted);
        Stored::LevelName.Set(c.reached);
        FormDonate::kVictoriesBetweenRequests.Set(c.step);
        Stored::CountVictoryDonate.Set(c.counted);
        Session().Show_Prioritize_rate_push_offer();
        FormDonate& donate = *ManageUIAllScene::current->formDonate;
        EXPECT_EQ(donate.popUpDonate.at(0)->IsActive(), c.asks);
        // The popup is closed so that its state can't leak into the next row.
        donate.CloseDonate();
    }
}

TEST_F(Controller, NextLevelGoesOnExceptWhereTheMapComesFirst) {
    // Finishing 2 or 58 moves on to the next level. After 3, 5 and 59 the chosen level stays and
    // ChosenLvCampaign remains false, though the campaign form opens in all five cases.
    for (const auto& [finished, chosen] : {std::pair{2, 3}, {3, 3}, {5, 5}, {58, 59}, {59, 59}}) {
        Stored::LevelName.Set(finished + 1);
        Stored::mandangchon.Set(finished);
        Stored::Nextlevel.Set(NextStep::kNextLevel);
        EnterHome();
        EXPECT_EQ(Stored::mandangchon.Get(), chosen);
        EXPECT_EQ(Session().ChosenLvCampaign, chosen != finished);
        EXPECT_TRUE(ManagerUIHome::current->formCampaign->isOpened);
    }
}

}  // namespace
}  // namespace hf
