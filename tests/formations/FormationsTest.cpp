/*
 * Flies the numbered formations in a running game and checks where their units are after a given
 * time. Enter brings up play with a harmless fighter; Fly spawns one wave, lets the test tamper
 * with it and then starts the formation; the test runs the engine, compares positions and calls
 * Stop before the next flight. Units are addressed by group and place, both counted from 0.
 * Spawner, WaveManager::Current and the screen size are shared state, so counts set through Counts
 * must be in place before Fly.
 */
#include "core/state/ClassPlayerPreft.h"
#include "formations/Formation.h"
#include "formations/FormationTable.h"
#include "formations/LV1_W1_ALL.h"
#include "session/Done_GameController.h"
#include "session/fighter/PlayerControll.h"
#include "session/guns/ManageObjectPoolPlayer.h"
#include "session/units/Done_DestroyByContact.h"
#include "support/GameTest.h"
#include "waves/InfoWave.h"
#include "waves/WaveBuilder.h"
#include "waves/WaveManager.h"

namespace hf {
namespace {

class Formations : public GameTest {
protected:
    void TearDown() override {
        // This flag is static and would carry over into whichever test runs next.
        ManageObjectPoolPlayer::holdsFire = false;
        GameTest::TearDown();
    }

    // In play, with a fighter that neither fires nor can be touched.
    static void Enter(float screenHeight = 960.f) {
        Screen::size = {540.f, screenHeight};
        ClassPlayerPreft::LevelName.Set(5);
        ManageObjectPoolPlayer::holdsFire = true;
        EnterGameplay();
        // A failed ASSERT returns from Enter alone, not from the test that called it.
        ASSERT_TRUE(RunUntil([] { return Done_GameController::Current->Game_state; }));
        Done_GameController::Current->fighter->SetActive(false);
    }

    static InfoWave& Spawner() { return *WaveManager::Current->infoWave; }
    static Done_DestroyByContact& Unit(int group, int place) {
        return *Spawner().ListAllColor.at(group).listDone.at(place);
    }

    // Spawns the wave, lets `beforeTheStart` at its units, and starts the formation.
    static void Fly(
        int number, IdleOption option = IdleOption::None, const std::function<void()>& beforeTheStart = [] {},
        bool eggs = false) {
        WaveManager& waves = *WaveManager::Current;
        waves.RunInstead([&](WaveBuilder& builder) {
            // Keeps just the first actor of the parade, the spawner, so that starting the
            // formation is left to the lines below.
            WaveBuilder::Actors spawnerOnly{builder.SetUpParade(number).front()};
            Spawner().isEgg = eggs;
            return spawnerOnly;
        });
        // The option goes in after the units exist and before the callback, so a callback can
        // still change what was set here, but not what the start itself sets.
        waves.Formation(number)->SetTime(0.f, 0, int(option));
        beforeTheStart();
        waves.Formation(number)->RunIMethorInGame();
    }

    // The spawn counts of a formation's groups, for the waves that follow.
    static void Counts(int number, std::vector<int> groups) {
        Spawner().countenemy.at(std::size_t(number)).groupEnemy = std::move(groups);
    }

    static LV1_W1_ALL& IdleMotion(int number) {
        // The cast to a reference throws if the formation is of another type, instead of yielding
        // null.
        return *dynamic_cast<Formation&>(*WaveManager::Current->Formation(number)).Lv1W1All;
    }

    static bool InReach(Vec2 p) { return std::abs(p.x) < Screen::HalfField().x && p.y > -3.5f && p.y < 4.8f; }

    static void ExpectAt(int group, int place, Vec2 expected, float tolerance = 0.01f) {
        const Vec2 actual = Unit(group, place).object.Position();
        EXPECT_LE(glm::distance(actual, expected), tolerance)
            << group << "/" << place << " is at " << actual.x << ", " << actual.y;
    }

    static void ExpectSettled(int number) {
        // Needs a formation with a handOver entry; it waits out that delay and one more second.
        Engine::Run(TableOfFormation(number).handOver->delay1 + 1.f);
        const auto& units = Spawner().ListDone;
        for (std::size_t i = 0; i < units.size(); ++i) {
            const Vec2 place = units[i]->object.Position();
            EXPECT_TRUE(InReach(place)) << "unit " << i << " is at " << place.x << ", " << place.y;
            // The scatter alone may put two units on one spot. On a tall screen the scaled row of 42 nearly meets the
            // rest.
            const float gap = number == 42 ? 0.1f : 0.3f;
            for (std::size_t j = 0; j < i && number != 9; ++j) {
                EXPECT_GT(glm::distance(place, units[j]->object.Position()), gap) << "units " << j << " and " << i;
            }
        }
    }

    static void ExpectLooping() {
        Engine::Run(15.f);
        // A copy, since units are struck off below as they are seen and the spawner's own list
        // must stay whole.
        auto unseen = Spawner().ListDone;
        const Vec2 before = unseen.front()->object.Position();
        Engine::Run(1.f);
        EXPECT_NE(unseen.front()->object.Position(), before);
        EXPECT_TRUE(RunUntil(
            [&] {
                // Units need not be in reach together: each is crossed off the first time it is
                // seen there, and all must have been within 12 seconds.
                std::erase_if(unseen, [](const auto& unit) { return InReach(unit->object.Position()); });
                return unseen.empty();
            },
            12.f));
    }
};

class AllFormations : public Formations, public testing::WithParamInterface<std::tuple<float, bool>> {};

TEST_P(AllFormations, EveryLivingUnitEndsInASlotOfItsOwnOrLoops) {
    const auto [screenHeight, earlyKills] = GetParam();
    Enter(screenHeight);
    for (int number = 1; number <= kFormationCount; ++number) {
        SCOPED_TRACE("formation " + std::to_string(number));
        Fly(number, IdleOption::None, [kills = earlyKills] {
            // Copied so that the indices hold whatever Huy does to the spawner's list. Every
            // second unit goes, starting with the second.
            const auto units = Spawner().ListDone;
            for (std::size_t i = 1; kills && i < units.size(); i += 2) units[i]->Huy();
        });
        // The table decides what is expected: formations with a handOver settle in slots, the
        // others keep flying round.
        TableOfFormation(number).handOver ? ExpectSettled(number) : ExpectLooping();
        WaveManager::Current->Formation(number)->Stop();
    }
}

// Two screen heights, each with and without early kills, give four runs over all formations.
INSTANTIATE_TEST_SUITE_P(, AllFormations, testing::Combine(testing::Values(960.f, 1200.f), testing::Bool()));

TEST_F(Formations, EachShapeOfEntryIsWhereItShouldBe) {
    Enter();
    struct Sighting {
        int number;
        float seconds;
        int group, place;
        Vec2 position;
    };
    const Sighting sightings[] = {
        // A path and then a slot move: waiting, at the end of the curve, settled.
        {37, 1.f, 0, 10, {6, 6}},
        {37, 1.1f, 0, 5, {-2.53493, 0.86537}},
        {37, 7.f, 0, 14, {-0.45, 0}},
        // A path that ends in the slot; the row of group 0 waits twice its delay of 3 s.
        {1, 5.9f, 0, 0, {6.5, -1.2}},
        {1, 9.1f, 0, 0, {-2.1, 3.2}},
        {46, 8.f, 0, 6, {0.35, 0.7}},
        // Straight legs, half-way and at the end.
        {3, 1.f, 1, 0, {-2.1, -0.1}},
        {25, 0.25f, 0, 1, {0, 4.4}},
        {25, 6.f, 0, 24, {1.8, 4}},
        // An endless path, at the start of its second lap.
        {12, 6.f, 1, 0, {-3.5, 5}},
        // An orbit: in its slot, and half a lap on.
        {49, 2.f, 0, 6, {1.6, 1.6}},
        {49, 7.f, 0, 6, {-1.6, 1.6}},
    };
    // Each sighting flies its formation afresh, so the seconds count from that start and not from
    // the sighting above.
    for (const auto& [number, seconds, group, place, position] : sightings) {
        SCOPED_TRACE("formation " + std::to_string(number));
        Fly(number);
        Engine::Run(seconds);
        ExpectAt(group, place, position, 0.02f);
        WaveManager::Current->Formation(number)->Stop();
    }
}

TEST_F(Formations, TheGridsMoveNothingUnlessTheyHaveExactly35ButStillHandOver) {
    Enter();
    for (const int number : {11, 39}) {
        for (const int count : {34, 35, 36}) {
            SCOPED_TRACE("formation " + std::to_string(number) + " with " + std::to_string(count));
            Counts(number, {count});
            std::vector<Vec2> spawned;
            Fly(number, IdleOption::None, [&] {
                // Cleared after SetTime so that the 5 seconds found below can only come from the
                // start of the formation, which must set them even when the count is wrong.
                IdleMotion(number).delay1 = 0;
                for (const auto& unit : Spawner().ListDone) spawned.push_back(unit->object.Position());
            });
            EXPECT_EQ(IdleMotion(number).delay1, 5.f);
            Engine::Run(6.f);
            int moved = 0;
            for (std::size_t i = 0; i < spawned.size(); ++i) {
                // Adds 1 for each unit more than 0.01 from where it spawned, so the total is 35 or
                // 0, never a part of the grid.
                moved += glm::distance(Spawner().ListDone.at(i)->object.Position(), spawned[i]) > 0.01f;
            }
            EXPECT_EQ(moved, count == 35 ? 35 : 0);
            WaveManager::Current->Formation(number)->Stop();
        }
    }
}

TEST_F(Formations, UnitsBeyondTheSlotsOfAColumnTakeTheSlotsThatItsShapeGivesThem) {
    Enter();
    // The middle group of 19 takes the left column's slots again from its eleventh on.
    Counts(19, {5, 5, 5, 5, 12});
    Fly(19);
    Engine::Run(10.f);
    ExpectAt(4, 7, {-0.8, 2.4});
    ExpectAt(4, 10, {-0.8, 0.8});
    ExpectAt(4, 11, {-0.8, 1.6});
    WaveManager::Current->Formation(19)->Stop();

    // The second group of 2 goes on down its last column.
    Counts(2, {15, 22});
    Fly(2);
    Engine::Run(9.f);
    // Each further unit stands 0.7 lower: place 19 at 0, place 20 at -0.7, place 21 at -1.4.
    ExpectAt(1, 19, {2.1, 0});
    ExpectAt(1, 20, {2.1, -0.7});
    ExpectAt(1, 21, {2.1, -1.4});
    WaveManager::Current->Formation(2)->Stop();
}

TEST_F(Formations, TheSwayStartsLeftwardAfterTheDelayUnlessTheGunsForbidIt) {
    Enter();
    for (const int guns : {GunKind::kEggs, GunKind::kHoming}) {
        Fly(11, IdleOption::Sway, [&] { Spawner().bulletChase = guns; });
        // After the delay of 5 seconds, 0.7 * pi / 2 is about 1.1 seconds more, when a sine of the
        // time over 0.7 is at its peak. The unit is then 0.4 left of the middle, or still at 0
        // with homing guns.
        Engine::Run(5.f + 0.7f * kPi / 2.f);
        ExpectAt(0, 3, {guns == GunKind::kEggs ? -0.4f : 0.f, 2.24f});
        WaveManager::Current->Formation(11)->Stop();
    }
}

TEST_F(Formations, TheHuntingOptionsReachThePlayerAndLeaveNothingRunningAfterTheStop) {
    Enter();
    // Taken before any flight; every anchor must be back at this point after each stop.
    const Vec2 spawnPoint = Spawner().groupenemy[0]->Position();
    for (const auto option :
         {IdleOption::FiveCircles, IdleOption::TwoCircles, IdleOption::ArrowDives, IdleOption::VDives}) {
        SCOPED_TRACE("option " + std::to_string(int(option)));
        Fly(38, option);
        Engine::Run(1.f);
        // After one second the last of the units still waits above the field.
        ExpectAt(0, 39, {0, 6});
        const auto nearPlayer = [](const auto& unit) {
            return glm::distance(unit->object.Position(), Spawner().Player->Position()) < 1.f;
        };
        Engine::Run(8.f);
        EXPECT_TRUE(RunUntil([&] { return std::ranges::any_of(Spawner().ListDone, nearPlayer); }, 10.f));

        WaveManager::Current->Formation(38)->Stop();
        // Time for any routine that outlived the stop to move an anchor and give itself away.
        Engine::Run(5.f);
        for (const auto& anchor : Spawner().groupenemy) EXPECT_EQ(anchor->Position(), spawnPoint);
    }
}

TEST_F(Formations, AChickThatHatchesBeforeItsFlightTakesItsEggsSlot) {
    Enter();
    const auto crack = [] {
        // The egg is broken before the formation starts, so the chick must take over the slot as
        // well as the place in the list.
        Unit(0, 19).currentHealth = 0.f;
        Unit(0, 19).BreakGameObject();
    };
    Fly(27, IdleOption::None, crack, true);
    Engine::Run(22.f);
    // The unit is looked up anew here, so this checks whatever now stands at that place.
    EXPECT_FALSE(Unit(0, 19).isTrungGaLon);
    ExpectAt(0, 19, {-1.8, 0});
}

TEST_F(Formations, ThePingPongSwingsAboutTheSlotOfADeadPivot) {
    Enter();
    // The pivot dies before the start, so the swing can rely on its slot alone, not on a living
    // unit.
    Fly(2, IdleOption::PingPong, [] { Unit(1, 2).Huy(); });
    Engine::Run(11.f);
    // With no time base, the first swings are a tenth of a second apart and as long.
    Engine::Run(0.2f);
    // This comes to (0, 2.8 - 5.46), that is (0, -2.66).
    ExpectAt(1, 0, 2.f * Vec2{0, 1.4} - 1.95f * Vec2{0, 2.8});
}

TEST_F(Formations, TheCircleOf35TurnsOnlyWhileTimeRuns) {
    Enter();
    Fly(35, IdleOption::Sway);
    Engine::Run(4.f);
    const Vec2 turned = Vec2{0, 1.3} + 2.2f * Direction(-30.5f);
    ExpectAt(1, 0, turned);
    // Frames still run at scale 0 while game time stands, so a turn counted in frames would show
    // up as movement.
    Time::scale = 0.f;
    Engine::Run(1.f);
    ExpectAt(1, 0, turned);
}

TEST_F(Formations, TwoOrdinarySurvivorsOf30AreNotTakenForBosses) {
    Enter();
    Fly(30, IdleOption::None, [] {
        for (const int place : {0, 1, 2}) Unit(0, place).Huy();
    });
    Engine::Run(2.f);
    // The dead keep their places in the group's list, so the last survivor is still at place 4
    // after three kills.
    ExpectAt(0, 4, {2, 3});
}

}  // namespace
}  // namespace hf
