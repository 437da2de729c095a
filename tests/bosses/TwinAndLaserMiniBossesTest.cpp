/*
 * Plays the phases of six mini bosses that split, fight as twins, fire beams or launch missiles,
 * and checks the timing, the targets and the death of each. MiniBossAttacks runs a test per boss
 * over ordinary rows and both ends of the daily steps, dealing only the damage that opens the next
 * phase. Targets finds what can be hit at the moment, ShotCount records which guns have fired, and
 * the beam helpers time a warning and then measure the drawn line. EachMiniBoss and the last test
 * cover entry, huge hits, leaving and health.
 */
#include <set>

#include "BossFight.h"
#include "bosses/BossCatalogue.h"
#include "bosses/mini/BulleBoss13.h"
#include "bosses/mini/MiniBoss1.h"
#include "bosses/mini/MiniBoss10.h"
#include "bosses/mini/MiniBoss11.h"
#include "bosses/mini/MiniBoss13.h"
#include "bosses/mini/MiniBoss14.h"
#include "bosses/mini/MiniBoss9.h"
#include "engine/contacts/Contacts.h"
#include "engine/draw/Line.h"
#include "engine/patterns/ShotController.h"
#include "services/remote/RemoteSetting.h"
#include "session/Done_GameController.h"
#include "session/Layers.h"
#include "session/units/MoveInLine.h"

namespace hf {
namespace {

using Unit = Done_DestroyByContact;

constexpr int kLamps = 16, kMissiles = 18, kTwinLasers = 19, kSplitting = 20, kElectricTwins = 25, kThrowingTwins = 26;
constexpr float kHugeHit = 1e7f;

// The boss itself is among the units searched, and a unit counts only while its collider is live.
// The pointers are raw, so the list has to be taken anew once a step may have removed a unit.
std::vector<Unit*> Targets(const Unit& boss) {
    std::vector<Unit*> targets = boss.object.FindAllInChildren<Unit>();
    std::erase_if(targets, [](const Unit* unit) { return !unit->Mycollider2D->IsLive(); });
    return targets;
}

bool IsDrawn(const Ref<Line>& line) { return !line->points.empty(); }

bool FighterIsDown() { return !Done_GameController::Current->Game_state; }

// Counts the shots that the guns of a boss start.
class ShotCount {
public:
    // Only the guns that exist now are connected. The record is a set, so a gun that fires ten
    // times counts once, and Guns() tells how many different guns have fired since the last
    // Clear().
    explicit ShotCount(Unit& boss) {
        for (ShotController* gun : boss.object.FindAllInChildren<ShotController>())
            gun->shotStarted.Connect(boss, [gun, fired = fired](int) { fired->insert(gun); });
    }
    int Guns() const { return int(fired->size()); }
    bool Has(const Ref<ShotController>& gun) const { return fired->contains(gun.Get()); }
    void Clear() { fired->clear(); }

private:
    // Shared with the connected handlers, which belong to the boss and may still run after this
    // object has gone.
    std::shared_ptr<std::set<ShotController*>> fired = std::make_shared<std::set<ShotController*>>();
};

// Each attack of each phase, with only the damage that leads to the next phase.
class MiniBossAttacks : public BossFight, public testing::WithParamInterface<std::pair<int, bool>> {
protected:
    Unit& Meet(int id) { return BossFight::Meet(id, GetParam().first, GetParam().second); }

    // Fails unless the beam burns within the time, after a warning of `warning` seconds or more.
    static void ExpectWarnedBeam(const Beam& beam, float warning) {
        // Begins from a moment with nothing drawn, so that a warning already half over isn't timed
        // as a whole one. A beam without a warning sets `start` in the very step it burns, which
        // gives 0 seconds and fails.
        ASSERT_TRUE(RunUntil([&] { return !IsDrawn(beam.warning) && !IsDrawn(beam.line); }));
        ASSERT_TRUE(RunUntil([&] { return IsDrawn(beam.warning) || IsDrawn(beam.line); }));
        const float start = Time::Now();
        ASSERT_TRUE(RunUntil([&] { return IsDrawn(beam.line); }, 4.f));
        EXPECT_GE(Time::Now() - start, warning);
        EXPECT_FALSE(IsDrawn(beam.warning));
    }

    // Fails unless the burning beam's picture scrolls `scroll` times its speed and repeats more often as the game
    // goes on.
    static void ExpectLaidForTheTime(const Beam& beam, float scroll) {
        const Line& line = *beam.line;
        const float t = Time::Now(), length = glm::distance(line.points.at(0), line.points.at(1));
        // Whole repeats of the picture look alike, so only the fraction is compared: an offset of
        // 0.2 matches an expected 3.2. The remainder lies between -0.5 and 0.5, so values just
        // either side of a whole number also match.
        EXPECT_NEAR(std::remainder(line.offset - t * beam.SetTextureOffset * scroll, 1.f), 0.f, 1e-3f) << t << " s";
        EXPECT_NEAR(line.tiling, length * t * beam.SetTextureScale / 100.f, 1e-3f) << t << " s";
        // At some moments a slower picture would stand where this one does; from one frame to the next it can't.
        const float offset = line.offset;
        Engine::Step();
        ASSERT_TRUE(IsDrawn(beam.line));
        const float moved = (Time::Now() - t) * beam.SetTextureOffset * scroll;
        EXPECT_NEAR(std::remainder(line.offset - offset - moved, 1.f), 0.f, 1e-3f) << t << " s";
    }

    // `last` is the body whose loss should end the fight, which may be the boss itself. The
    // reference to the boss empties on the step after the hit, so neither may be used afterwards.
    static void ExpectDeath(Ref<Unit> boss, Unit& last) {
        last.TakeDamage(last.currentHealth);
        Engine::Step();
        EXPECT_FALSE(boss);
    }
};

INSTANTIATE_TEST_SUITE_P(RowsAndDailySteps, MiniBossAttacks,
                         testing::Values(std::pair{0, false}, std::pair{1, false}, std::pair{2, false},
                                         std::pair{3, false}, std::pair{4, false}, std::pair{5, false},
                                         std::pair{0, true}, std::pair{9, true}));

TEST_P(MiniBossAttacks, TheSquareSplitsIntoPairsAndThenIntoHunters) {
    Unit& unit = Meet(kSplitting);
    const auto& boss = unit.object.Get<MiniBoss1>();
    ShotCount shots(unit);
    ASSERT_TRUE(RunUntil([&] { return shots.Guns() == 1; }, 4.f));
    // The first shot comes from the fourth part alone; the others join in later, while the whole
    // square is still a single target.
    EXPECT_TRUE(shots.Has(boss.FourBoss[3].gun));
    ASSERT_TRUE(RunUntil([&] { return shots.Guns() == 4; }, 13.f));
    EXPECT_EQ(Targets(unit), std::vector{&unit});

    for (const std::size_t parts : {2, 4}) {
        // The list is made once, before the first hit, so parts that appear during the loop are
        // not hit by it. One body turns into two, and those two into four.
        for (Unit* target : Targets(unit)) target->TakeDamage(target->currentHealth);
        EXPECT_EQ(Targets(unit).size(), parts);
        // Without this the guns of the previous phase would still be on record and the wait below
        // would end at once.
        shots.Clear();
        ASSERT_TRUE(RunUntil([&] { return shots.Guns() == 4; }, 9.f));
    }
    Engine::Run(4.f);
    const std::vector<Unit*> hunters = Targets(unit);
    for (const Unit* hunter : hunters) EXPECT_LT(glm::distance(hunter->object.Position(), FighterPosition()), 2.9f);
    // Three hunters fall and the boss must outlive them; only the loss of the fourth ends it.
    for (Unit* hunter : {hunters[0], hunters[1], hunters[2]}) hunter->TakeDamage(hunter->currentHealth);
    ExpectDeath(unit, *hunters[3]);
}

TEST_P(MiniBossAttacks, TheElectricTwinsRestTheirBeamToFireAndTheSurvivorFallsEarly) {
    const Ref<Unit> unit = Meet(kElectricTwins);
    const auto& boss = unit->object.Get<MiniBoss9>();
    const Unit& source = *boss.twins[0].unit;
    ShotCount shots(*unit);
    EXPECT_EQ(source.colliderMaskPlayer, 0u) << "the beam kills while the twins are still taking their places";
    ASSERT_TRUE(RunUntil([&] { return source.colliderMaskPlayer == MaskOf(kPlayerLayer); }, 6.f));
    EXPECT_TRUE(IsDrawn(source.line));
    ASSERT_TRUE(RunUntil([&] { return shots.Has(boss.OnTwoBoss[0]) && shots.Has(boss.OnTwoBoss[1]); }, 10.f));
    // An empty mask means that the beam touches nobody, and it must be empty by the time both
    // twins have opened fire.
    EXPECT_EQ(source.colliderMaskPlayer, 0u);

    // The first twin falls with 99 health left. The survivor then falls with as much as 299, and
    // the whole boss goes with it.
    boss.twins[1].unit->TakeDamage(boss.twins[1].unit->currentHealth - 99.f);
    ASSERT_TRUE(RunUntil([&] { return shots.Has(boss.shotCtrls[0]); }, 4.f));
    EXPECT_FALSE(IsDrawn(source.line));
    boss.twins[0].unit->TakeDamage(source.currentHealth - 299.f);
    Engine::Step();
    EXPECT_FALSE(unit);
}

TEST_P(MiniBossAttacks, TheThrowingTwinsLayEggsOnlyWhileBothStand) {
    Unit& unit = Meet(kThrowingTwins);
    const auto& boss = unit.object.Get<MiniBoss10>();
    const auto eggFalls = [] {
        return std::ranges::any_of(Bullets(), [](const Object* shot) { return shot->Find<MoveInLine>() != nullptr; });
    };
    const auto reachesFighter = [&](int blade) {
        return RunUntil([&] { return glm::distance(boss.bullet.at(blade)->Position(), FighterPosition()) < 0.5f; },
                        5.f);
    };
    EXPECT_TRUE(reachesFighter(1));
    EXPECT_TRUE(RunUntil(eggFalls, 2.f));
    EXPECT_FALSE(boss.bullet[1]->IsActive());
    EXPECT_TRUE(reachesFighter(2));

    boss.twins[0].unit->TakeDamage(kHugeHit);
    // The blades are thrown in turn, and the index wraps after the sixth: 3, 4, 5, then 0 and 1
    // again. The remaining twin carries on from where the pair stopped.
    for (const int blade : {3, 4, 5, 0, 1}) EXPECT_TRUE(reachesFighter(blade)) << blade;
    // Passes only if the full three seconds go by without an egg.
    EXPECT_FALSE(RunUntil(eggFalls, 3.f));
    ExpectDeath(unit, *boss.twins[1].unit);
}

TEST_P(MiniBossAttacks, TheGunnerFiresAClusterThenStillBeamsThenAVolley) {
    Unit& unit = Meet(kTwinLasers);
    const auto& boss = unit.object.Get<MiniBoss11>();
    ShotCount shots(unit);
    ExpectWarnedBeam(boss.cannons[0].beam, 0.8f);
    ExpectLaidForTheTime(boss.cannons[0].beam, 6.f);
    // By the time the beam burns, the cluster gun has fired and the volley gun has not, which
    // fixes the order of the attacks.
    EXPECT_TRUE(shots.Has(boss.ctrl2) && !shots.Has(boss.ctrl));
    const Vec2 muzzle = unit.object.Position();
    ASSERT_TRUE(RunUntil([&] { return !IsDrawn(boss.cannons[1].beam.line); }));
    EXPECT_EQ(unit.object.Position(), muzzle);
    EXPECT_TRUE(RunUntil([&] { return shots.Has(boss.ctrl); }, 2.f));
    ExpectDeath(unit, unit);
}

TEST_P(MiniBossAttacks, TheNearestLampShinesAndTheBigBeamHoldsTheSweep) {
    Unit& unit = Meet(kLamps);
    const auto& boss = unit.object.Get<MiniBoss14>();
    // The row has swung a quarter of a unit when the first period begins, so the middle lamp is over the fighter.
    ExpectWarnedBeam(boss.lamps[2].beam, 0.4f);
    ExpectLaidForTheTime(boss.lamps[2].beam, 1.f);
    // The far end of the beam moves down after it lights up, so it needs time to pass the
    // fighter's side of the field.
    EXPECT_TRUE(RunUntil([&] { return boss.lamps[2].beam.line->points.at(1).y < -5.f; }, 2.f));
    ExpectWarnedBeam(boss.BigLine, 1.5f);
    ExpectLaidForTheTime(boss.BigLine, 6.f);
    // The big beam is burning here, so the sweep must stand still for half a second and move on
    // again within three more.
    const Vec2 held = unit.object.Position();
    Engine::Run(0.5f);
    EXPECT_EQ(unit.object.Position(), held);
    EXPECT_TRUE(RunUntil([&] { return unit.object.Position() != held; }, 3.f));
    ExpectDeath(unit, unit);
}

TEST_P(MiniBossAttacks, MissilesHomeAndTwoVolleysAreFollowedByAimedShots) {
    Unit& unit = Meet(kMissiles);
    const auto& boss = unit.object.Get<MiniBoss13>();
    const BulleBoss13& last = *boss.bulleBoss13s.back();
    // The last missile is waited for so that the count below takes in the full volley.
    ASSERT_TRUE(RunUntil([&] { return last.IsLive(); }, 3.f));
    EXPECT_EQ(Targets(unit).size(), 7u);
    EXPECT_TRUE(RunUntil([&] { return glm::distance(last.object.Position(), FighterPosition()) < 0.5f; }, 6.f));
    ASSERT_TRUE(RunUntil([&] { return !boss.ctrl->IsShooting(); }, 5.f));
    ASSERT_TRUE(RunUntil([&] { return !last.IsLive(); }, 5.f));
    ASSERT_TRUE(RunUntil([&] { return last.IsLive(); }, 3.f));

    // Brings down the last missile of the second volley, and within that one step the boss must
    // turn to its gun.
    last.Mau->TakeDamage(last.MauBullet);
    Engine::Step();
    EXPECT_FALSE(last.IsLive());
    EXPECT_TRUE(boss.ctrl->IsShooting());
    ExpectDeath(unit, unit);
}

class EachMiniBoss : public BossFight, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Ids, EachMiniBoss,
                         testing::Values(kLamps, kMissiles, kTwinLasers, kSplitting, kElectricTwins, kThrowingTwins));

TEST_P(EachMiniBoss, CannotBeHitOnItsWayInAndEndsUnderHugeHitsOnEveryBodyAtOnce) {
    const Ref<Unit> unit = Summon(GetParam(), 0);
    EXPECT_TRUE(Targets(*unit).empty());
    Engine::Run(5.f);
    // The splitting boss needs all three blasts, for one body, then two, then four. The others may
    // be gone sooner, which ends the loop.
    for (int blast = 0; blast < 3 && unit; ++blast) {
        for (Unit* target : Targets(*unit)) {
            // One huge hit can finish other bodies that are already on the list, so each is
            // checked again before it is struck.
            if (!target->IsDestroyed()) target->TakeDamage(kHugeHit);
        }
        Engine::Step();
    }
    EXPECT_FALSE(unit);
    // Gives whatever outlives the boss two seconds to run without it.
    Engine::Run(2.f);
}

TEST_P(EachMiniBoss, KillsAStillFighterAndCanBeLeftInMidAttack) {
    const Ref<Unit> unit = Meet(GetParam(), 0);
    ExposeFighter();
    EXPECT_TRUE(RunUntil(FighterIsDown, 40.f));
    EnterHome();
    Engine::Run(1.f);
    EXPECT_FALSE(unit);
}

TEST_F(BossFight, AMiniBossTakesItsOwnRowOrDailyStepAndIgnoresTheHealthRatio) {
    auto table = BossById(kLamps).File()["InfoBoss"].As<RowTable<MiniBoss14Row>>();
    const float first = table.daily.front().Health_first, last = table.daily.back().Health_first;
    for (const bool daily : {false, true}) {
        const Unit& unit = Summon(kLamps, 3, daily);
        // The old ratio is kept and put back because the setting is shared with the next pass and
        // with later tests.
        const float ratio = std::exchange(RemoteSetting::current->bossHP_Ratio, 1.5f);
        RunUntil([&] { return unit.methorBoss->IsFighting(); });
        RemoteSetting::current->bossHP_Ratio = ratio;
        // Step 3 of the nine between the first and the last is a third of the way: 300 and 1200
        // would give 600. The ratio of 1.5 must leave no trace in either case.
        EXPECT_FLOAT_EQ(unit.OriginalHealth, daily ? first + (last - first) / 3.f : table.rows[3].Health_first);
    }
}

}  // namespace
}  // namespace hf
