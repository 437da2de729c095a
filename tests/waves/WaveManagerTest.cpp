/*
 * Plays whole sessions against the wave system and checks when waves follow each other, how units
 * are scaled and dressed, and what a finished session pays. The fixture stores the player's
 * choices, enters gameplay and then takes its handles from the live objects, so a test calls Start
 * or StartQuietly before it uses them. From there it lets the level run and clears the units to
 * bring on the next wave, swaps in a wave of its own with Run, or hands a record straight to a
 * WaveBuilder.
 */
#include <set>

#include "core/screens/ManagerUIIngame.h"
#include "core/texts/LocalizationManager.h"
#include "core/texts/PopupPaper.h"
#include "engine/base/Data.h"
#include "engine/rig/Rig.h"
#include "engine/ui/Text.h"
#include "meta/shop/FormShopCoin.h"
#include "session/Done_GameController.h"
#include "session/fighter/PlayerControll.h"
#include "session/results/FormWinCampaign.h"
#include "session/results/FormWinDailyChallenger.h"
#include "session/units/Done_DestroyByContact.h"
#include "session/units/MoveInLine.h"
#include "support/GameTest.h"
#include "waves/Controler_Alpha.h"
#include "waves/DataEndlessLevel.h"
#include "waves/InfoWave.h"
#include "waves/InstantiateMeteorite.h"
#include "waves/WaveBuilder.h"
#include "waves/WaveManager.h"
#include "waves/levels/LevelFile.h"
#include "waves/levels/Level_Of_Difficulty.h"

namespace hf {
namespace {

namespace Stored = ClassPlayerPreft;
using Level = DataLevel::InfoLevel;

class Waves : public GameTest {
protected:
    // Levels count from zero here, so 3 is the level that players know as 4. The choices are
    // stored before gameplay is entered, so that the session starts with them. An ASSERT that
    // fails in this helper leaves only the helper, and the test body still goes on.
    void Start(int playType, int level = 0, int progress = 1) {
        Stored::LevelName.Set(progress);
        Stored::typePlay.Set(playType);
        Stored::mandangchon.Set(level);
        EnterGameplay();
        waves = WaveManager::Current;
        spawner = waves->infoWave;
        stream = waves->instantiateMeteoriteControll;
        session = Done_GameController::Current;
        ASSERT_TRUE(RunUntil([&] { return waves->noOfWaveOfThisLevel == 1; }, 1.f));
    }

    // Into play, with a fighter that neither fires nor is in anything's way.
    void StartQuietly(int playType, int level = 0) {
        Start(playType, level, 60);
        ASSERT_TRUE(RunUntil([&] { return session->Game_state; }));
        session->Turn_Off_Fire();
        session->fighter->SetPosition({40.f, -4.f});
        session->playerControll().SetEnabled(false);
    }

    // Replaces the wave by one in the form of the level files.
    void Run(const std::string& wave) {
        // The wave is wrapped into a table of a single level, so that it passes through the same
        // reader as whole level tables.
        const Data table = Data::Parse(R"([{"health": 100, "pace": "calm", "waves": [)" + wave + "]}]", "test");
        const Level level = ReadLevels(table, Data::Load("levels/styles.json"))[0];
        waves->RunInstead([&](WaveBuilder& builder) {
            // A level without formations holds its wave as a stream, so the first stream is taken
            // when basic is empty. The lambda refers to the local level and must therefore be
            // called before Run returns.
            return level.basic.empty() ? builder.ForLevel(level.meteorite[0]) : builder.ForLevel(level.basic[0]);
        });
    }

    void RemoveAll() const {
        // Goes over a copy, so that the loop stays valid when Huy takes units out of the list.
        for (const auto& unit : std::vector(spawner->ListDone)) unit->Huy();
    }

    // Removes whatever appears, until the session has ended.
    bool ClearToTheEnd(float seconds) const {
        // The removal is part of the condition, so it is repeated at each check and every new wave
        // is cleared as it comes. A loss ends the wait as well as a victory, so a caller that
        // cares must look at stateWinLose; false means that the time ran out.
        return RunUntil(
            [&] {
                RemoveAll();
                return session->stateWinLose != StateWinLose::None;
            },
            seconds);
    }

    // Each unit's rig and skin, by group and place.
    std::vector<std::vector<std::pair<std::string, std::string>>> Dress() const {
        // Keeps the order of the groups and of the units within them, so that two results can be
        // compared place by place.
        std::vector<std::vector<std::pair<std::string, std::string>>> groups;
        for (const ListDoneColor& group : spawner->ListAllColor) {
            auto& units = groups.emplace_back();
            for (const auto& unit : group.listDone)
                units.emplace_back(unit->skeletonEnemy->RigName(), unit->skeletonEnemy->Skin());
        }
        return groups;
    }

    const std::string& Title() const { return waves->titleText->myText->text; }

    // Taken anew by each Start, so a test that starts several sessions in a loop works on the
    // latest one.
    Ref<WaveManager> waves;
    Ref<InfoWave> spawner;
    Ref<InstantiateMeteorite> stream;
    Ref<Done_GameController> session;
};

TEST_F(Waves, TheFirstWaveWaitsForTheFlyInAndTheNextComesAtOnce) {
    // Counted from the end of Start, the title is still empty at 2.5 seconds and stands at 4.8,
    // while the first units come between 4.8 and 5.1.
    Start(PlayType::kCampaign, 1);
    Engine::Run(2.5f);
    EXPECT_NEAR(waves->speedBgrInCreedNewGame, 8.f, 0.2f);
    EXPECT_EQ(Title(), "");
    Engine::Run(2.3f);
    EXPECT_EQ(Title(), "WAVE 1/4");
    EXPECT_TRUE(spawner->ListDone.empty());
    Engine::Run(0.3f);
    EXPECT_FALSE(spawner->ListDone.empty());

    ASSERT_TRUE(RunUntil([&] { return session->Game_state; }));
    RemoveAll();
    // Without the fly-in the same steps are much shorter: the title has changed 0.9 seconds after
    // the removal, and the units follow before 1.1.
    Engine::Run(0.9f);
    EXPECT_EQ(Title(), "WAVE 2/4");
    EXPECT_TRUE(spawner->ListDone.empty());
    Engine::Run(0.2f);
    EXPECT_FALSE(spawner->ListDone.empty());
    EXPECT_EQ(Stored::GetQuest(3), 1);
}

TEST_F(Waves, NothingStartsBeforeANewPlayersFirstTouch) {
    // Progress 0 makes the player a new one. Ten seconds would be ample for a first wave, which
    // otherwise comes after about five.
    Start(PlayType::kCampaign, 0, 0);
    Engine::Run(10.f);
    EXPECT_TRUE(spawner->ListDone.empty());
    // Stands in for the touch; the usual wait begins only now, so the units are there 5.2 seconds
    // later.
    PlayerControll::isRun = true;
    Engine::Run(5.2f);
    EXPECT_FALSE(spawner->ListDone.empty());
    EXPECT_EQ(StoredInt{"Touch"}.Get(), 2);
}

// Also with each unit dressed from its own record, which the waves of other tables than the campaign's don't match.
TEST_F(Waves, EveryModeRunsToItsVictory) {
    struct Case {
        int playType, level, waveCount;
        bool codeNew = false;
    };
    for (const Case& mode :
         {Case{PlayType::kCampaign, 9, 5}, Case{PlayType::kTryOut, 0, 3}, Case{PlayType::kBoss, 2, 1},
          Case{PlayType::kDesigned, 12, 1}, Case{PlayType::kDaily, 0, 1}, Case{PlayType::kCampaign, 9, 5, true},
          Case{PlayType::kTryOut, 59, 3, true}, Case{PlayType::kDesigned, 12, 1, true}}) {
        SCOPED_TRACE(testing::Message() << mode.playType << (mode.codeNew ? " with CodeNew" : ""));
        // Stored before the session starts, and in each round, so that no round depends on the one
        // before.
        Stored::CodeNew.Set(mode.codeNew);
        StartQuietly(mode.playType, mode.level);
        ASSERT_TRUE(ClearToTheEnd(60.f));
        EXPECT_EQ(session->stateWinLose, StateWinLose::Win);
        // The counter has already moved past the last wave when the victory comes: a level of five
        // waves ends on 6.
        EXPECT_EQ(waves->noOfWaveOfThisLevel, mode.waveCount + 1);
    }
}

// Paid in the frame of the victory, doubled there for an owner of double coins, and not again by the results.
TEST_F(Waves, BossModePaysOnceWithTheVictory) {
    // The round without double coins has to come first, since nothing takes the purchase back
    // between the rounds.
    for (const bool doubled : {false, true}) {
        SCOPED_TRACE(doubled ? "with double coins" : "without double coins");
        if (doubled) FormShopCoin::kDoubleCoins.Set(1);
        StartQuietly(PlayType::kBoss);
        // Read after the start, so that the difference holds just what this session pays.
        const int before = Stored::gold.Get();
        ASSERT_TRUE(ClearToTheEnd(10.f));
        const int factor = doubled ? 2 : 1;
        EXPECT_GT(session->GetCoinAddOnVictory(), 0);
        EXPECT_EQ(Stored::gold.Get() - before, factor * session->GetCoinAddOnVictory());
        // Leaves the results ten seconds to appear; a second payment by them would show in the
        // next line.
        Engine::Run(10.f);
        EXPECT_EQ(Stored::gold.Get() - before, factor * session->GetCoinAddOnVictory());
    }
}

// And pays for fifty: (0.1 x 50 + 1) x 70 x 50 coins.
TEST_F(Waves, AnEndlessGameThatEndsOnAStreamCountsFiftyWaves) {
    StartQuietly(PlayType::kEndless);
    InfoLevel& draw = DataEndlessLevel::Current->infoLevelRandom;
    // Whichever wave holds ID 49 gives it up, and a copy of the first stream takes it over, so
    // that the game surely ends on a stream. The copy is an object of its own, so the stream it
    // was made from stays in the draw.
    for (EndlessWave* wave : draw.All()) {
        if (wave->ID == 49) wave->ID = -1;
    }
    draw.meteorite.push_back(std::make_shared<Meteorite>(*draw.meteorite.at(0)));
    draw.meteorite.back()->ID = 49;
    ASSERT_TRUE(ClearToTheEnd(400.f));
    Engine::Run(10.f);
    EXPECT_EQ(Stored::GetHighScore(Stored::kEndlessRecord), 50);
    const FormWinCampaign& result = *ManagerUIIngame::current->formWinCampaign;
    EXPECT_EQ(result.total_victory->text, "50");
    // 0.1 x 50 + 1 is 6, and 6 x 70 x 50 makes 21,000.
    EXPECT_EQ(result.txtCoin->text, "21,000");
}

TEST_F(Waves, TheDifficultyScalesAFormationAndEveryUnitIsDressed) {
    Stored::difficulty.Set(Difficulty::kHard);
    Stored::kFighterOwned[5].Set(1);
    StartQuietly(PlayType::kCampaign, 4);
    // A reference into the live table, so the factors set here count for the waves that Run builds
    // afterwards.
    DifficultyBasic& hard = Level_Of_Difficulty::Curent->eachDifficulty[Difficulty::kHard].difficultyBasic;
    hard.health = 2.f;
    hard.score = 1.5f;

    Run(R"({"formation": 31, "health": 100, "mypresent": [1, 0, 2, 10, 10, 4, 10, 0, 8]})");
    // A health of 100 doubled by the difficulty would be 200, but formations 31 and 32 get 0.7 of
    // that, hence 140. The score of 210 is 1.5 times the 140.
    EXPECT_EQ(spawner->ListDone.at(0)->currentHealth, 140.f);
    EXPECT_EQ(spawner->ListDone.at(0)->scoreValue, 210);
    // Running sums of mypresent, starting from 0: the entries 1, 0, 2 give 1, 1, 3. The tens at
    // places 3, 4 and 6 add nothing, while the 4 at place 5, the index marked as owned above,
    // raises the sum to 7. The 0 leaves it there, the 8 makes it 15, and the last sum stands
    // twice.
    EXPECT_EQ(spawner->xacxuat_congdon, (std::vector<float>{0, 1, 1, 3, 3, 3, 7, 7, 7, 15, 15}));

    // A single group must leave the formation's looks whole for the next wave.
    Run(R"({"formation": 9, "soluongType30": 6})");
    EXPECT_EQ(spawner->ListDone.size(), 6u);
    for (int formation = 1; formation <= kFormationCount; ++formation) {
        Run(R"({"with": ["eggs"], "health": 100, "formation": )" + std::to_string(formation) + "}");
        for (const auto& egg : spawner->ListDone) {
            ASSERT_EQ(egg->skeletonEnemy->RigName(), "enemies/egg") << formation;
            ASSERT_NE(egg->sauKhiNo.type_enemy, "") << formation;
            // The egg and the chick inside it share the health of the unit, so only their sum is
            // fixed: 100 x 2, or 140 for the two formations that get less.
            ASSERT_EQ(egg->currentHealth + egg->chick.HealthOfEgg, formation == 31 || formation == 32 ? 140.f : 200.f);
        }
    }
}

// Level 4 opens with formation 1 in two kinds and two skins.
TEST_F(Waves, WithCodeNewEachUnitWearsItsOwnRecordAndNoExplosionKind) {
    StartQuietly(PlayType::kCampaign, 3);
    ASSERT_TRUE(RunUntil([&] { return !spawner->ListDone.empty(); }));
    Engine::Run(0.1f);
    // Taken while CodeNew is off, as the measure for what the records must reproduce later.
    const auto byLooks = Dress();
    std::set<std::pair<std::string, std::string>> worn;
    for (const auto& group : byLooks) worn.insert(group.begin(), group.end());
    ASSERT_EQ(worn.size(), 2u);

    // The pool hands the same units out again: a look that isn't put on again would show as this one.
    for (const auto& unit : spawner->ListDone) {
        unit->skeletonEnemy->Load("enemies/spinner");
        unit->skeletonEnemy->SetSkin("sky");
    }
    // Every kind marked, so that an assigned one shows.
    spawner->scaleExplosion.assign(spawner->scaleExplosion.size(), 7.f);
    Stored::CodeNew.Set(true);
    Run(R"({"formation": 1})");
    Engine::Run(0.1f);
    EXPECT_EQ(Dress(), byLooks);
    for (const auto& unit : spawner->ListDone) EXPECT_NE(unit->ScaleExplosion, 7.f);

    // Units that the records don't reach keep the rig they came with; the rest still wear theirs.
    const auto& formations = spawner->countenemy;
    // Finds a formation that has places formation 1 lacks: more groups, or a larger first group.
    // The index in this list is the formation's number, which is why the distance from its
    // beginning can go into the wave below.
    const auto larger = std::ranges::find_if(formations, [&](const Count& count) {
        return count.groupEnemy.size() > formations[1].groupEnemy.size() ||
               (!count.groupEnemy.empty() && count.groupEnemy[0] > formations[1].groupEnemy[0]);
    });
    ASSERT_NE(larger, formations.end());
    Run(R"({"formation": )" + std::to_string(larger - formations.begin()) + "}");
    Engine::Run(0.1f);
    const auto dressed = Dress();
    int outside = 0;
    for (std::size_t group = 0; group < dressed.size(); ++group) {
        for (std::size_t place = 0; place < dressed[group].size(); ++place) {
            // Only places that formation 1 also has are compared with its looks; the others are
            // merely counted.
            if (group < byLooks.size() && place < byLooks[group].size()) {
                EXPECT_EQ(dressed[group][place], byLooks[group][place]) << group << "/" << place;
            } else {
                ++outside;
            }
        }
    }
    // Guards the test itself: with no unit outside the records, the larger formation would have
    // proved nothing new.
    EXPECT_GT(outside, 0);

    // An egg wave shows the egg, and hatches plain chicks.
    Run(R"({"with": ["eggs"], "health": 100, "formation": 1})");
    Engine::Run(0.1f);
    for (const auto& egg : spawner->ListDone) {
        EXPECT_EQ(egg->skeletonEnemy->RigName(), "enemies/egg");
        EXPECT_EQ(egg->skeletonEnemy->Skin(), "white");
        // Without CodeNew this kind is filled in for every egg, as the formation test above
        // checks.
        EXPECT_EQ(egg->sauKhiNo.type_enemy, "");
    }
}

TEST_F(Waves, AChickThatHatchesBeforeTheEntryFliesInLikeItsEgg) {
    StartQuietly(PlayType::kCampaign, 9);
    RemoveAll();
    // Returns as soon as the units of the next wave exist, so the egg is broken before its entry
    // has brought it in.
    ASSERT_TRUE(RunUntil([&] { return !spawner->ListDone.empty(); }));
    const Ref<Done_DestroyByContact> egg = spawner->ListDone.front();
    ASSERT_TRUE(egg->isTrungGaLon);
    egg->TakeDamage(1000.f);
    Engine::Run(10.f);
    // The reference turns false once the egg is gone, which shows that it did break and that the
    // units left include no trace of it.
    ASSERT_FALSE(egg);
    // A chick left behind at the egg's starting place would still be far from the centre after ten
    // seconds.
    for (const auto& unit : spawner->ListDone) EXPECT_LT(glm::length(unit->object.Position()), 5.f);
}

TEST_F(Waves, ABossGetsTheRowOfItsMode) {
    struct Case {
        int playType, level, id, progress, dailyRun, row;
    };
    StartQuietly(PlayType::kCampaign);
    // Row 3 needs both level 30 and boss 16: the two cases after it change one of them each and
    // fall back to row 0. In the daily mode the row follows the progress, 0 at progress 3 and 9 at
    // progress 60.
    for (const Case& c :
         {Case{PlayType::kCampaign, 30, 16, 60, 0, 3}, Case{PlayType::kCampaign, 29, 16, 60, 0, 0},
          Case{PlayType::kCampaign, 30, 15, 60, 0, 0}, Case{PlayType::kDaily, 0, 0, 3, 0, 0},
          Case{PlayType::kDaily, 0, 0, 60, 0, 9}, Case{PlayType::kDailyChosenFighter, 0, 0, 40, 2, 5}}) {
        Stored::typePlay.Set(c.playType);
        Stored::mandangchon.Set(c.level);
        Stored::LevelName.Set(c.progress);
        Stored::typeResult.Set(c.dailyRun);
        Level::BOSS record;
        record.ID_BOSS = c.id;
        // The builder works from the stored values of the moment, so one session serves all the
        // cases.
        WaveBuilder(*waves).ForLevel(record);
        EXPECT_EQ(spawner->dokhoBoss, c.row) << "level " << c.level << ", progress " << c.progress;
    }
}

// A run that is none of the three leaves the line as it was.
TEST_F(Waves, TheDailyResultNamesItsBossInRedAfterEachOfTheThreeRuns) {
    StartQuietly(PlayType::kDaily);
    Text& line = *ManagerUIIngame::current->formWinChallenger->yourRewardWin;
    Level::BOSS record;
    record.ID_BOSS = 4;
    const std::string named =
        Tr("beaten1") + "<color=red>" + PopupPaper::Current->NameBoss.at(4) + "</color>" + Tr("beaten2");
    for (const int run : {0, 1, 2, 3, -1}) {
        // Reset in each round, so that the name written by an earlier run can't pass for a new
        // one.
        line.text = "as it was";
        Stored::typeResult.Set(run);
        WaveBuilder(*waves).ForLevel(record);
        EXPECT_EQ(line.text, run >= 0 && run <= 2 ? named : "as it was") << "run " << run;
    }
}

TEST_F(Waves, AStreamLastsTwentySecondsOfTheFightersTime) {
    StartQuietly(PlayType::kCampaign, 1);
    Run(R"({"stream": "fromRight", "fireRate": 0.5, "speedy": -4, "scaleMin": 2, "scaleMax": 2, "health": 10})");
    Engine::Run(1.4f);
    EXPECT_TRUE(spawner->ListDone.empty());
    Engine::Run(0.8f);
    ASSERT_EQ(spawner->ListDone.size(), 2u);
    const Done_DestroyByContact& second = *spawner->ListDone[1];
    // Equal ends fix the scale at 2. It multiplies the health, 10 x 2 = 20, and divides both
    // speeds, so -4 becomes -2.
    EXPECT_NEAR(second.currentHealth, 20.f, 0.01f);
    EXPECT_EQ(second.moveIn->speedy, -2.f);
    EXPECT_NEAR(second.moveIn->speedx, -7.11f / 2.f, 0.01f);

    RemoveAll();
    // The stream's clock stands still while the fighter is inactive. About 2.2 seconds passed
    // before this break and 18.5 pass after it, and the first wave is still on; the thirty between
    // them would have ended it if they counted.
    session->fighter->SetActive(false);
    Engine::Run(30.f);
    session->fighter->SetActive(true);
    Engine::Run(18.5f);
    RemoveAll();
    EXPECT_EQ(waves->noOfWaveOfThisLevel, 1);
    // Whatever is still falling runs out by itself.
    EXPECT_TRUE(RunUntil([&] { return waves->noOfWaveOfThisLevel == 2; }, 7.f));
}

TEST_F(Waves, LinkedHensComeInThrees) {
    StartQuietly(PlayType::kCampaign, 1);
    Run(R"({"stream": "fence"})");
    ASSERT_TRUE(RunUntil([&] { return !spawner->ListDone.empty(); }));
    ASSERT_EQ(spawner->ListDone.size(), 3u);
    // The three stand side by side in list order, at x = -2.5, 0 and 2.5.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(spawner->ListDone[i]->object.Position().x, 2.5f * float(i - 1), 0.01f);
}

}  // namespace
}  // namespace hf
