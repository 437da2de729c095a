/*
 * Fights the campaign's bosses in the real gameplay scene and checks their health, movement, fire,
 * music and death. Most tests begin with `Meet`, which returns once the boss is fighting; those
 * that must look at or change something before that begin with `Summon`. Time passes only while
 * the engine is run, so the waits and limits are in game seconds. A unit held by `Ref` reads as
 * false once it is gone, which is how a death is seen.
 */
#include "BossFight.h"
#include "bosses/BOSS.h"
#include "bosses/Controler_heart_image.h"
#include "bosses/campaign/GunCycleBoss.h"
#include "bosses/campaign/PatternBoss.h"
#include "bosses/campaign/SelfStartingBoss.h"
#include "core/sound/SoundAndMusicController.h"
#include "engine/contacts/Collider.h"
#include "engine/patterns/ShotController.h"
#include "engine/ui/Image.h"
#include "scenes/bosses/PatternGuns.h"
#include "services/remote/RemoteSetting.h"
#include "session/Done_GameController.h"
#include "waves/InfoWave.h"
#include "waves/WaveManager.h"

namespace hf {
namespace {

class EachCampaignBoss : public BossFight, public testing::WithParamInterface<int> {};

TEST_P(EachCampaignBoss, AttacksHurtsShowsItsHealthAndDies) {
    const int track = Music::kBoss + BossById(GetParam()).music;
    // Carries the health of one row of the loop to the next. Difficulties 0, 1 and 2 must each
    // have more than the one before, and so must daily 9 over daily 0; a row with difficulty 0
    // starts afresh.
    float easierHealth = 0.f;
    for (const auto& [difficulty, daily] : {std::pair{0, false}, {1, false}, {2, false}, {0, true}, {9, true}}) {
        SCOPED_TRACE(testing::Message() << "difficulty " << difficulty << (daily ? ", daily" : ""));
        const Ref<Done_DestroyByContact> unit = Meet(GetParam(), difficulty, daily);
        const float health = unit->OriginalHealth;
        EXPECT_GT(health, difficulty == 0 ? 0.f : easierHealth);
        EXPECT_LT(health, Done_DestroyByContact::kFullHealth);
        easierHealth = health;
        EXPECT_TRUE(unit->Mycollider2D->IsLive());
        EXPECT_TRUE(Sounds().GetisPlayMusic(track));

        unit->TakeDamage(health * 0.75f);
        EXPECT_TRUE(unit->controler_heart->IsLive());
        // Three quarters of the health are gone, so the bar is a quarter full.
        EXPECT_NEAR(unit->controler_heart->myimage->fillAmount, 0.25f, 1e-4f);

        ExposeFighter();
        const Done_GameController& session = *Done_GameController::Current;
        // The state falls to false when the fighter is hit and returns to true when play goes on.
        // The boss is killed only after that, with more damage than the quarter it has left.
        ASSERT_TRUE(RunUntil([&] { return !session.Game_state; })) << "a fighter that stands still is never hit";
        ASSERT_TRUE(RunUntil([&] { return session.Game_state; }));
        unit->TakeDamage(health);
        EXPECT_FALSE(unit);
        EXPECT_FALSE(Sounds().GetisPlayMusic(track));
        WaveManager::Current->EndWave();
        EXPECT_TRUE(RunUntil([] { return Bullets().empty(); }, 10.f));
    }
}

// The end of the range is left out, so the ids stop just before the first mini-boss.
INSTANTIATE_TEST_SUITE_P(Ids, EachCampaignBoss, testing::Range(0, kFirstMiniBoss));

TEST_F(BossFight, NothingOfADeadBossGoesOn) {
    // One of each kind of behaviour, killed in the middle of an attack.
    for (const int id : {0, 4, 5, 12}) {
        Done_DestroyByContact& unit = Meet(id, 2);
        ASSERT_TRUE(RunUntil([] { return !Bullets().empty(); }));
        unit.TakeDamage(unit.OriginalHealth);
        WaveManager::Current->EndWave();
        ASSERT_TRUE(RunUntil([] { return Bullets().empty(); }, 10.f)) << id;
        // Here the pass is the timeout: ten more seconds in which no bullet may appear.
        EXPECT_FALSE(RunUntil([] { return !Bullets().empty(); }, 10.f)) << id;
        EXPECT_EQ(Tween::Count(), 0) << id;
    }
}

TEST_F(BossFight, TheMoverBringsABossInSilentAndThenSweepsIt) {
    const Done_DestroyByContact& unit = Summon(0, 0);
    const auto [time, y] = BossById(0).waveBoss;
    EXPECT_EQ(unit.object.Position(), Vec2(0.f, 7.f));
    // Stops a tenth of a second short of the arrival, while the boss must still be silent and its
    // collider not live.
    Engine::Run(time / 2.f - 0.1f);
    EXPECT_TRUE(Bullets().empty());
    EXPECT_FALSE(unit.Mycollider2D->IsLive());
    Engine::Run(0.1f);
    // Each pair is the x expected now and the time to run before the next check. If `time` were 4,
    // the checks would fall 2, 4, 8 and 12 seconds after the spawn, at x = 0, -2, 2 and -2.
    for (const auto& [x, next] : {std::pair{0.f, time / 2.f}, {-2.f, time}, {2.f, time}, {-2.f, 0.f}}) {
        EXPECT_LT(glm::distance(unit.object.Position(), Vec2{x, y}), 0.05f) << x;
        Engine::Run(next);
    }
}

TEST_F(BossFight, EachScriptedGunFiresItsNumberOfBullets) {
    // One row for each boss id, with the bullets of each gun in firing order.
    const std::vector<int> totals[]{{21, 25, 8}, {27, 8, 8}, {24, 50, 24}, {72, 10, 28, 24, 63}, {80, 15, 64, 25, 18}};
    for (int id = 0; id < 5; ++id) {
        auto& boss = Meet(id, 0).object.Get<GunCycleBoss>();
        // On the easiest row, each gun has finished before the next one begins.
        std::vector<int> counts;
        // Each gun that fires opens a new count, and the bullets seen from then on belong to it.
        boss.gunFired.Connect(boss, [&](int) { counts.push_back(0); });
        ASSERT_TRUE(RunUntil([&] {
            for (Object* bullet : Bullets()) {
                // Recycling a bullet as it is counted keeps it out of the next frame's count. A
                // bullet before the first gun has no count to go to, and `at` would throw.
                ++counts.at(counts.size() - 1);
                Pool::Recycle(*bullet);
            }
            // For three guns this waits for a fourth count, which means that the cycle has begun
            // again and the third gun's count is complete.
            return counts.size() > totals[id].size();
        }));
        // The handler holds `counts` by reference, so it must be gone before this pass of the loop
        // ends.
        boss.gunFired.Clear();
        // The last count belongs to the new cycle, which has only just begun.
        counts.pop_back();
        EXPECT_EQ(counts, totals[id]) << "boss " << id;
    }
}

TEST_F(BossFight, BothOfAPairFightAndTheFirstDeathEndsTheirMusic) {
    const Ref<Done_DestroyByContact> first = Summon(6, 0, false, true);
    const Ref<Done_DestroyByContact> second = WaveManager::Current->infoWave->ListDone.at(1);
    ASSERT_TRUE(RunUntil([&] { return first->methorBoss->IsFighting() && second->methorBoss->IsFighting(); }, 15.f));
    first->TakeDamage(first->OriginalHealth);
    EXPECT_FALSE(Sounds().GetisPlayMusic(Music::kBoss + BossById(6).music));
    Engine::Run(10.f);
    // The survivor must still be firing ten seconds after the other's death, though the music has
    // stopped.
    EXPECT_FALSE(Bullets().empty());
    second->TakeDamage(second->OriginalHealth);
    EXPECT_FALSE(first || second);
}

TEST_F(BossFight, APauseHoldsTheNextCycleBackForFiveSeconds) {
    auto& boss = Meet(0, 0).object.Get<GunCycleBoss>();
    boss.PauseFireBoss();
    Engine::Run(6.f);
    EXPECT_TRUE(Bullets().empty());
    // The first shot must come between 6 and 7.5 seconds after the pause was asked for.
    EXPECT_TRUE(RunUntil([] { return !Bullets().empty(); }, 1.5f));
}

TEST_F(BossFight, TheRemoteRatioScalesEveryCampaignBossButTheFourth) {
    for (const int id : {0, 3, 4, 5, 12}) {
        const float plain = Meet(id, 0).OriginalHealth;
        // `Summon` returns before the behaviour starts, which leaves time to set the ratio that
        // scales the health.
        const Done_DestroyByContact& unit = Summon(id, 0);
        RemoteSetting::current->bossHP_Ratio = 2.f;
        RunUntil([&] { return unit.methorBoss->IsFighting(); });
        EXPECT_EQ(unit.OriginalHealth, id == 3 ? plain : plain * 2.f) << id;
        // Put back so that the next boss's plain health is measured at a ratio of 1.
        RemoteSetting::current->bossHP_Ratio = 1.f;
    }
}

TEST_F(BossFight, ADifficultyWithoutARowIsFoughtAsTheHardest) {
    for (const int id : {0, 3, 7, 12}) {
        const float hardest = Meet(id, 2).OriginalHealth;
        // Difficulty 5 must give the same health as 2, the hardest row, and the boss must still
        // open fire.
        EXPECT_EQ(Meet(id, 5).OriginalHealth, hardest) << id;
        EXPECT_TRUE(RunUntil([] { return !Bullets().empty(); }, 5.f)) << id;
    }
}

TEST_F(BossFight, TheDailyPaceScalesRandomSpeedsByEachBossesRuleAndIsUndoneAtTheStop) {
    struct Case {
        int id;
        std::size_t randomShot;
        float lower, upper;
    };
    // The factors are what a pace of 2 does to the random speeds. Boss 12 has its lower bound
    // multiplied by 4 and its upper one left alone, while boss 10 has both doubled.
    for (const Case& each : {Case{12, 0, 4.f, 1.f}, {6, 2, 2.f, 1.f}, {10, 0, 2.f, 2.f}}) {
        auto& boss = Summon(each.id, 9, true).object.Get<PatternBoss>();
        // Difficulty 9 is fought with the last daily row, so the pace is set there, before the
        // behaviour starts and applies it.
        boss.templateBossDailyChallenger2.daily.back().heso = 2.f;
        const std::vector<Shot>& shots = boss.templateBoss->shots;
        // A copy, since `shots` refers to the boss's own list, which the pace changes in place.
        const std::vector<Shot> before = shots;
        RunUntil([&] { return boss.IsFighting(); });
        const std::size_t i = each.randomShot;
        EXPECT_FLOAT_EQ(shots[i].randomSpeedMin, before[i].randomSpeedMin * each.lower) << each.id;
        EXPECT_FLOAT_EQ(shots[i].randomSpeedMax, before[i].randomSpeedMax * each.upper) << each.id;
        EXPECT_FLOAT_EQ(shots[1].bulletSpeed, before[1].bulletSpeed * 2.f);
        // A doubled pace doubles the bullet's speed and halves the delay after the shot.
        EXPECT_FLOAT_EQ(shots[1].afterDelay, before[1].afterDelay / 2.f);
        boss.Stop();
        // The second stop must change nothing. If it undid the pace again, the speeds would end up
        // below their first values.
        boss.Stop();
        EXPECT_FLOAT_EQ(shots[i].randomSpeedMin, before[i].randomSpeedMin);
    }
}

TEST_F(BossFight, ASelfStartingBossOpensFireAfterFourSeconds) {
    Done_DestroyByContact& unit = Summon(0, 2);
    // Ends the mover's tweens, so that the boss stays where the next line puts it.
    Tween::KillAllOf(unit.object);
    unit.object.SetPosition({0.f, 3.f});
    auto& boss = unit.object.Add<BOSSLV48>();
    boss.done = unit;
    // A single row, which difficulty 2 must fall back on: the health of 500 below comes from it.
    boss.thongtin.rows = {{.mau = 500.f}};
    boss.shotCtrl = AddPatternGun(unit.object, "Gun", {{.afterDelay = 1.f}}, true);
    Engine::Run(3.9f);
    EXPECT_TRUE(Bullets().empty());
    Engine::Run(0.2f);
    EXPECT_EQ(Bullets().size(), 1u);
    // The delay was given as 1 and has been cut to 0.7 by the time of the first shot.
    EXPECT_FLOAT_EQ(boss.shotCtrl->shots[0].afterDelay, 0.7f);
    EXPECT_EQ(unit.OriginalHealth, 500.f);
}

}  // namespace
}  // namespace hf
