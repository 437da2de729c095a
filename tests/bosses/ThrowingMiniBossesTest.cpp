/*
 * Plays the attack rounds of eight mini bosses against the real engine and checks their order, aim
 * and clean-up. The parameterised ThrowerAttacks tests log guns and rig events as letters in one
 * string, then run the game until the string is long enough and compare it whole. EachThrower puts
 * the same bosses through a fighter's death, a huge hit and an exit in mid attack. The last tests
 * cover single rules of the bouncers and of health scaling.
 */
#include <algorithm>
#include <ranges>

#include "BossFight.h"
#include "bosses/mini/MiniBoss12.h"
#include "bosses/mini/MiniBoss2.h"
#include "bosses/mini/MiniBoss3.h"
#include "bosses/mini/MiniBoss4.h"
#include "bosses/mini/MiniBoss5.h"
#include "bosses/mini/MiniBoss6.h"
#include "bosses/mini/MiniBoss7.h"
#include "bosses/mini/MiniBoss8.h"
#include "core/sound/SoundAndMusicController.h"
#include "engine/base/Screen.h"
#include "engine/contacts/Body.h"
#include "engine/contacts/Contacts.h"
#include "engine/patterns/ShotController.h"
#include "engine/rig/Rig.h"
#include "services/remote/RemoteSetting.h"
#include "session/Done_GameController.h"
#include "session/Layers.h"
#include "session/units/MoveInLine.h"
#include "waves/WaveManager.h"

namespace hf {
namespace {

using Unit = Done_DestroyByContact;

constexpr int kMines = 17, kChicks = 21, kSwarm = 22, kJuggler = 23, kFiveBlades = 24, kEightBlades = 27,
              kBouncers = 28, kBomber = 29;

// Only the centre counts, so an object whose edge still shows is already off the screen. An
// inactive object is never on it, wherever it stands.
bool IsOnScreen(const Object& object) {
    return object.IsActive() && Rect{-Screen::HalfField(), Screen::HalfField()}.Contains(object.Position());
}

// The whole round of attacks of each, with no damage done.
class ThrowerAttacks : public BossFight, public testing::WithParamInterface<std::pair<int, bool>> {
protected:
    // Hides the base's Meet so that a test names only the boss; the row and the daily flag come
    // from the test parameter.
    template <class Behaviour>
    Behaviour& Meet(int id) {
        return BossFight::Meet(id, GetParam().first, GetParam().second).object.Get<Behaviour>();
    }

    // Notes a letter in `seen` at each event of a name, and at each first shot of a gun.
    void Note(Rig& rig, std::string name, char letter) {
        // The comparison serves as the repeat count of append: true adds the letter once, false
        // adds nothing.
        rig.events.Connect(rig, [=, this](const std::string& event) { seen.append(event == name, letter); });
    }
    void Note(ShotController& gun, char letter) {
        gun.shotStarted.Connect(gun, [=, this](int shot) { seen.append(shot == 0, letter); });
    }
    // The log is never cleared, so `letters` is the whole history since the guns and rigs were
    // connected, not just what is new. A timeout shows up as a shorter string, and two letters
    // logged in one step can overrun the expected length and fail too.
    void ExpectToSee(const std::string& letters) {
        RunUntil([&] { return seen.size() >= letters.size(); });
        EXPECT_EQ(seen, letters);
    }

    std::string seen;
};

INSTANTIATE_TEST_SUITE_P(
    RowsAndDailySteps, ThrowerAttacks,
    testing::ValuesIn(std::vector<std::pair<int, bool>>{
        {0, false}, {1, false}, {2, false}, {3, false}, {4, false}, {5, false}, {0, true}, {9, true}}));

TEST_P(ThrowerAttacks, SixMinesBurstWhereTheFighterWasAndThenBothLasersSweep) {
    auto& boss = Meet<MiniBoss12>(kMines);
    for (int i = 0; i < MiniBoss12::kVolley; ++i) Note(*boss.shotCtrls[i], char('0' + i));
    Note(*boss.Boss, "leftOn", 'L');
    Note(*boss.Boss, "rightOn", 'R');
    ExpectToSee("1");
    const auto atFighter = [](Object* bullet) { return glm::distance(bullet->Position(), FighterPosition()) < 0.1f; };
    // This has to be checked in the step of the first shot, while the bullets still lie where the
    // mine burst; a little later they would have spread beyond 0.1.
    EXPECT_EQ(std::ranges::count_if(Bullets(), atFighter), boss.shotCtrls[1]->shots[0].bulletNum);
    ExpectToSee("123450R");
    EXPECT_TRUE(std::ranges::none_of(boss.BigBullet, [](auto& mine) { return IsOnScreen(*mine); }));
    // The left laser follows the right one, and the 1 after it shows that the round starts over
    // with the same gun.
    ExpectToSee("123450RL1");
}

TEST_P(ThrowerAttacks, TheBomberChargesDropsTenAndBursts) {
    auto& boss = Meet<MiniBoss7>(kBomber);
    Note(*boss.skeletonAnimation, "chargeEnd", 'C');
    Note(*boss.skeletonAnimation, "drop", '.');
    Note(*boss.ctrl, 'B');
    ExpectToSee("C.");
    // A bomb that the next one calls back must have left the screen.
    Engine::Run(boss.skeletonAnimation->Duration("drop") - 0.02f);
    EXPECT_LT(boss.BuletType1->Position().y, -4.9f);
    // Ten drops lie between the end of a charge and the burst, and the second round has to charge
    // again before it drops.
    ExpectToSee("C..........BC..........B");
}

TEST_P(ThrowerAttacks, FiveBladesAreThrownAndThenDroppedAsARow) {
    const SawRing& ring = Meet<MiniBoss5>(kFiveBlades).ring;
    // On a circle of radius 2 with the first blade on the vertical axis, the second of five stands
    // 72 degrees on, at x = 2 * sin 72° = 1.902.
    EXPECT_NEAR(ring.bullet[1]->LocalPosition().x, 1.902f, 1e-3f);
    for (const Ref<Object>& blade : ring.bullet)
        ASSERT_TRUE(RunUntil([&] { return glm::distance(blade->Position(), FighterPosition()) < 0.01f; }, 14.f));
    ASSERT_TRUE(RunUntil([&] { return ring.bullet[0]->LocalPosition().y < -9.9f; }, 30.f));
    // The row is one unit apart and centred on the boss: blades 0 to 4 hang at x = 2, 1, 0, -1 and
    // -2.
    for (int i = 0; i < ring.Size(); ++i) EXPECT_NEAR(ring.bullet[i]->LocalPosition().x, float(2 - i), 1e-3f);
    Engine::Run(2.5f);
    for (int i = 0; i < ring.Size(); ++i) EXPECT_EQ(ring.bullet[i]->LocalPosition(), ring.Circle4[i]);
}

TEST_P(ThrowerAttacks, EightBladesSpiralOutAndBackWhileBombsFall) {
    auto& boss = Meet<MiniBoss6>(kEightBlades);
    const auto bombFalls = [] {
        return std::ranges::any_of(Bullets(), [](Object* b) { return b->Find<MoveInLine>(); });
    };
    const auto distanceTo = [&](Vec2 point) { return glm::distance(boss.ring.bullet[0]->LocalPosition(), point); };
    Note(*boss.shotCtrl, 'B');
    // The search must fail, which also uses up the full 6.9 seconds. With the 10.1 seconds below,
    // the next checks fall 17 seconds after the meeting.
    EXPECT_FALSE(RunUntil(bombFalls, 6.9f));
    Engine::Run(10.1f);
    EXPECT_TRUE(bombFalls());
    // Blade 0 is now in the direction of slot 7, at 4.5 times the resting radius. By the burst it
    // has come back to the resting radius, at slot 6.
    EXPECT_LT(distanceTo(4.5f * boss.ring.Circle4[7]), 0.3f);
    ExpectToSee("B");
    EXPECT_LT(distanceTo(boss.ring.Circle4[6]), 0.3f);
}

TEST_P(ThrowerAttacks, SmallBodiesBounceInsideTheWallsAreHurledAndComeBack) {
    auto& boss = Meet<MiniBoss3>(kBouncers);
    const auto& smalls = boss.MiniBoss3SmallBosses;
    const int count = boss.InfoBoss.For(boss.dokho).CountSmallBoss;
    ASSERT_TRUE(RunUntil([&] { return smalls[0]->object.IsActive(); }));
    EXPECT_LT(smalls[0]->rigidbody2->velocity.x, 0.f);
    EXPECT_TRUE(RunUntil([&] { return smalls[0]->rigidbody2->velocity.y > 2.f; }, 3.f));

    // Gravity on the last body marks the hurling: it is switched on for the flight and is back at
    // 0 when the body has been gathered in.
    ASSERT_TRUE(RunUntil([&] { return smalls[count - 1]->rigidbody2->gravityScale > 0.f; }));
    ASSERT_TRUE(RunUntil([&] { return smalls[count - 1]->rigidbody2->gravityScale == 0.f; }));
    EXPECT_NEAR(boss.object.Position().x, 0.f, 0.01f);
    Engine::Run(5.f);
    // There are four bodies whatever the row says, and those beyond `count` must stay out of play.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(IsOnScreen(smalls[i]->object), i < count) << i;

    // A body left with 99 health already drops out, before its health reaches zero. It is only put
    // out of play and not destroyed, since the same object comes back below.
    for (int i = 0; i < count; ++i) smalls[i]->done->TakeDamage(smalls[i]->done->currentHealth - 99.f);
    Engine::Step();
    EXPECT_FALSE(smalls[0]->object.IsActive());
    EXPECT_TRUE(RunUntil([&] { return smalls[count - 1]->object.IsActive(); }, 15.f));

    const Ref<Unit> unit = boss.done;
    // The boss itself still stands after a step at exactly 100 health, and the hit of 0.1 that
    // takes it below that ends it.
    unit->currentHealth = 100.f;
    Engine::Step();
    unit->TakeDamage(0.1f);
    Engine::Step();
    EXPECT_FALSE(unit);
    // The walls that the bodies bounce off must go with the boss, or they would stay in the
    // contact world for whatever comes next.
    EXPECT_TRUE(Contacts::All(MaskOf(kWallLayer)).empty());
}

TEST_P(ThrowerAttacks, TheJugglerVanishesAndThrowsWithAlternateHands) {
    auto& boss = Meet<MiniBoss4>(kJuggler);
    Note(*boss.Boss, "vanish", 'V');
    Note(*boss.Boss, "releaseRight", 'R');
    Note(*boss.Boss, "releaseLeft", 'L');
    ExpectToSee("V");
    EXPECT_FALSE(boss.done->Mycollider2D->IsLive());
    ExpectToSee("VR");
    EXPECT_TRUE(boss.done->Mycollider2D->IsLive());
    const auto& clubs = boss.tayphai.Cole;
    EXPECT_LT(clubs[0]->velocity.x, -1.f);
    EXPECT_LT(clubs[1]->velocity.y, -1.5f);
    EXPECT_GT(clubs[2]->velocity.x, 1.f);
    EXPECT_TRUE(RunUntil([&] { return clubs[1]->object.Position().y < -4.f; }, 1.7f));
    // The hands go on alternating across a vanishing: the first round has five throws and ends
    // with the right hand, so the second opens with the left and has six.
    ExpectToSee("VRLRLRVLRLRLRV");
}

TEST_P(ThrowerAttacks, TheChicksLineUpAndDashTwiceBeforeTheBurst) {
    auto& boss = Meet<MiniBoss2>(kChicks);
    for (const Ref<Rig>& chick : boss.twoTwin)
        chick->completed.Connect(boss, [this](const std::string& name) { seen.append(name == "dash", 'd'); });
    Note(*boss.shotCtrl, 'B');
    Engine::Run(2.f);
    EXPECT_NEAR(boss.twoTwin[1]->object.Position().x, -1.f, 0.01f);
    EXPECT_NEAR(boss.twoTwin[3]->object.Position().x, 2.f, 0.01f);
    // Eight dashes are two for each of four chicks. The single d at the end also shows that the
    // dashes finish one at a time, as two in one step would make the string too long.
    ExpectToSee("ddddddddBd");
}

TEST_P(ThrowerAttacks, TheQueenShootsAtHerMarkTwiceAndThenSendsHerSwarm) {
    auto& boss = Meet<MiniBoss8>(kSwarm);
    Note(*boss.shotCtrls[0], '0');
    Note(*boss.shotCtrls[1], '1');
    Note(*boss.Boss, "appear", 'S');
    ExpectToSee("1");
    EXPECT_LT(glm::distance(boss.Target->Position(), FighterPosition()), 0.01f);
    ExpectToSee("10S");
    for (const Ref<Object>& drone : boss.twoTwin) EXPECT_TRUE(IsOnScreen(*drone));
    ExpectToSee("10S01");
    // When the next round begins, the first three drones have been switched off, while the other
    // three are still active but have flown out of the field.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(boss.twoTwin[i]->IsActive(), i >= 3);
        EXPECT_FALSE(IsOnScreen(*boss.twoTwin[i]));
    }
}

class EachThrower : public BossFight, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Ids, EachThrower,
                         testing::Values(kMines, kChicks, kSwarm, kJuggler, kFiveBlades, kEightBlades, kBouncers,
                                         kBomber));

TEST_P(EachThrower, KillsAStillFighterAndLeavesNothingBehindAfterAHugeHit) {
    const Ref<Unit> unit = Meet(GetParam(), 5);
    ExposeFighter();
    const Done_GameController& session = *Done_GameController::Current;
    ASSERT_TRUE(RunUntil([&] { return !session.Game_state; }, 120.f));
    // Waits for the fighter to be back in play and for the boss to be open to hits, as a boss may
    // be out of reach in parts of its round.
    ASSERT_TRUE(RunUntil([&] { return session.Game_state && unit->Mycollider2D->IsLive(); }));
    unit->TakeDamage(1e7f);
    EXPECT_FALSE(unit);
    WaveManager::Current->EndWave();
    EXPECT_TRUE(RunUntil([] { return Bullets().empty(); }, 15.f));
    EXPECT_FALSE(Scene::Root().FindChild("LooseParts"));
}

TEST_P(EachThrower, CanBeLeftInMidAttack) {
    Meet(GetParam(), 0);
    Engine::Run(5.f);
    EnterHome();
    Engine::Run(5.f);
    EXPECT_TRUE(Bullets().empty());
    EXPECT_TRUE(Contacts::All(MaskOf(kWallLayer)).empty());
    EXPECT_FALSE(Sounds().GetisPlaySound(47)) << "the lock-on sound outlives the queen";
}

TEST_F(BossFight, ASmallBodyShotDownBeforeTheHurlingFallsAtOnce) {
    // The fight is at row 5, and the same row gives the number of bodies to expect back at the
    // end.
    auto& boss = Meet(kBouncers, 5).object.Get<MiniBoss3>();
    const MiniBoss3_small_Boss& first = *boss.MiniBoss3SmallBosses[0];
    ASSERT_TRUE(RunUntil([&] { return first.object.IsActive(); }));
    first.done->TakeDamage(1e7f);
    Engine::Step();
    EXPECT_FALSE(first.object.IsActive());
    // Every body that the row throws is back in play.
    const auto thrown = std::size_t(boss.InfoBoss.rows.at(5).CountSmallBoss);
    EXPECT_TRUE(RunUntil([&] {
        return std::ranges::all_of(boss.MiniBoss3SmallBosses | std::views::take(thrown),
                                   [](auto& small) { return small->object.IsActive(); });
    }));
}

TEST_F(BossFight, OfTheThrowersOnlyTheQueenFollowsTheHealthRatio) {
    for (const auto& [id, factor] : {std::pair{kSwarm, 0.5f}, {kChicks, 1.f}}) {
        const float plain = Meet(id, 0).OriginalHealth;
        const Unit& unit = Summon(id, 0);
        ASSERT_TRUE(RunUntil([&] {
            // The ratio is halved only until the fight begins, which is when a boss that follows
            // it takes its health. Back at 1, it cannot halve `plain` for the next boss; otherwise
            // a boss that followed the ratio would still match a factor of 1.
            RemoteSetting::current->bossHP_Ratio = unit.methorBoss->IsFighting() ? 1.f : 0.5f;
            return unit.methorBoss->IsFighting();
        }));
        EXPECT_EQ(unit.OriginalHealth, plain * factor);
    }
}

}  // namespace
}  // namespace hf
