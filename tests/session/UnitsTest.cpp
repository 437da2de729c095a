/*
 * Tests enemies, their guns and beams, and the items they drop, in the quiet session of
 * SessionTest. Hens are added by hand, hit through TakeDamage or left to act, and the outcome is
 * read from score, lives, ListDone and the tags of live objects. The hen added by Start stays in
 * ListDone, so the expected sizes include her.
 */
#include "engine/draw/Camera.h"
#include "engine/draw/Line.h"
#include "session/SessionTest.h"
#include "session/units/Enemyshoot1.h"
#include "session/units/FindAndFly2.h"
#include "session/units/MoveInLine.h"

namespace hf {
namespace {

using Units = SessionTest;

EggGunSettings Volleys(bool aimed) { return {.isall = true, .firerate = 1.f, .speed = -3.f, .IsFindPlayer = aimed}; }

TEST_F(Units, AHenDiesOnceAndOnlyWhilePlayIsOn) {
    Start();
    const Ref<Done_DestroyByContact> hen = AddHen({0.f, 2.f});
    hen->scoreValue = 50;
    Session().Game_state = false;
    hen->TakeDamage(99.f);
    EXPECT_EQ(hen->currentHealth, 10.f);

    Session().Game_state = true;
    hen->TakeDamage(10.f);
    // The second blow lands on a hen already dead and must add neither score nor a quest kill.
    // ListDone keeps just the hen from Start.
    hen->TakeDamage(10.f);
    EXPECT_FALSE(hen);
    EXPECT_EQ(Session().campaignScore, 50);
    EXPECT_EQ(Stored::GetQuest(0), 1);
    EXPECT_EQ(Wave().ListDone.size(), 1u);
}

TEST_F(Units, AnEggHandsItsScoreHealthAndGunToItsChick) {
    Start();
    const Ref<Done_DestroyByContact> egg = AddHen({2.f, 2.f});
    Wave().egg_example.PutOn(*egg->skeletonEnemy);
    // The egg itself has 10 health, and 25 is what its chick will have. Breaking the egg pays
    // nothing, since the score of 50 passes to the chick.
    egg->Translate_heart(10.f, 25.f, false);
    egg->scoreValue = 50;
    egg->SetupEgg(GunKind::kEggs);
    egg->Setup(Volleys(false));
    egg->TakeDamage(10.f);
    ASSERT_TRUE(RunUntil([&] { return !egg; }, 1.f));
    EXPECT_EQ(Session().campaignScore, 0);

    ASSERT_EQ(Wave().ListDone.size(), 2u);
    const auto chick = Wave().ListDone.back();
    EXPECT_EQ(chick->currentHealth, 25.f);
    Engine::Run(0.5f);
    // One shot within half a second shows that the gun settings given to the egg now work for the
    // chick.
    EXPECT_EQ(Tagged("dandich").size(), 1u);
    chick->TakeDamage(25.f);
    EXPECT_EQ(Session().campaignScore, 50);
}

TEST_F(Units, AChickThatHatchesOffTheScreenComesWithinReach) {
    Start();
    Done_DestroyByContact& egg = AddHen({6.5f, 7.f});
    Wave().egg_example.PutOn(*egg.skeletonEnemy);
    egg.SetupEgg(GunKind::kEggs);
    egg.TakeDamage(10.f);
    Engine::Run(6.f);
    // Index 0 is the hen from Start, so the chick is at 1. It hatched at (6.5, 7) and has to come
    // in by itself.
    const Vec2 chick = Wave().ListDone.at(1)->object.Position();
    EXPECT_LT(chick.x, 2.7f);
    EXPECT_LT(chick.y, 4.7f);
}

TEST_F(Units, AimedEggsEndOnTheShieldAndKillWithoutIt) {
    Start();
    Session().life = 2;
    AddHen({0.5f, -1.f}).enemyshoot->Setup(Volleys(true));
    // These 4 s fall within the shield of about five, so the eggs have to end on it above -4
    // without costing a life. Once it is gone, an egg kills within 3 s.
    Engine::Run(4.f);
    EXPECT_EQ(Session().life, 2);
    for (const Object* egg : Tagged("dandich")) EXPECT_GT(egg->Position().y, -4.f);
    EXPECT_TRUE(RunUntil([] { return Session().life == 1; }, 3.f));
}

TEST_F(Units, TheOtherGunsFireAndALowHenHoldsHerEggs) {
    Start();
    AddHen({2.f, -2.f}).enemyshoot->Setup(Volleys(false));
    AddHen({-2.f, 4.f}).enemyshoot->MultiRay({.bulletnum = 3, .bulletSpeed = 1.f, .wayNum = 3, .giancach = 9.f});
    AddHen({2.f, 4.f}).enemyshoot->Chase({1, 1.f, 0.f, 5.f, 9.f});
    Engine::Run(1.f);
    // The low hen at height -2 adds nothing, the rays give 3 and the chasing shot 1, which makes
    // 4. The spiky hen then adds 7 as she dies, for 11.
    EXPECT_EQ(Tagged("dandich").size(), 4u);

    Done_DestroyByContact& spiky = AddHen({0.f, 2.f});
    spiky.enemyshoot->SetShootEnemyOnDie(true, 7);
    spiky.TakeDamage(10.f);
    Engine::Run(0.2f);
    EXPECT_EQ(Tagged("dandich").size(), 11u);
}

TEST_F(Units, ABeamKillsUntilOneOfItsEndsDies) {
    Start();
    Session().life = 2;
    // The shield would hide the effect of the beam, so both halves of the test wait for its end.
    // Life starts at 2 so that the first hit leads to a respawn.
    AwaitEndOfShield();
    Done_DestroyByContact &left = AddHen({-2.f, -3.f}), &right = AddHen({2.f, -3.f});
    left.BeginRayCast();
    Session().fighter->SetPosition({0.f, -3.f});
    Engine::Run(0.1f);
    EXPECT_EQ(Session().life, 1);

    AwaitPlay();
    AwaitEndOfShield();
    // With one end dead, the fighter can stand at the same spot between the hens and keep the last
    // life.
    right.TakeDamage(10.f);
    Session().fighter->SetPosition({0.f, -3.f});
    Engine::Run(0.1f);
    EXPECT_EQ(Session().life, 1);
}

TEST_F(Units, ABeamsPictureScrollsAndRepeatsMoreOftenAsTheGameGoesOnUnlessItIsFixed) {
    Start();
    Done_DestroyByContact& left = AddHen({-2.f, 3.f});
    AddHen({2.f, 3.f});
    left.BeginRayCast();
    const Line& line = *left.line;
    const auto expectLaid = [&](float scale) {
        Engine::Step();
        const float t = Time::Now();
        // The 4 is the length of the beam, from x = -2 to x = 2.
        EXPECT_NEAR(line.tiling, 4.f * scale / 100.f, 1e-3f) << "at " << t << " s";
        // Offsets that differ by whole pictures look the same, so the remainder compares them
        // modulo 1.
        EXPECT_NEAR(std::remainder(line.offset - t * left.SetTextureOffset, 1.f), 0.f, 1e-3f) << "at " << t << " s";
    };
    for (const float seconds : {0.f, 30.f}) {
        Engine::Run(seconds);
        expectLaid(Time::Now() * left.SetTextureScale);
    }
    // The fixed kind keeps one tiling whatever the time.
    left.TYPE_OF_ELECTRIC = BeamKind::kFixed;
    for (const float seconds : {0.f, 30.f}) {
        Engine::Run(seconds);
        expectLaid(left.SetTextureScale);
    }
}

TEST_F(Units, ATouchyHenDivesWhenHitAndReturns) {
    Start();
    const Vec2 place{1.f, 3.f};
    Done_DestroyByContact& hen = AddHen(place);
    hen.isChickenChase = true;
    hen.findAndFly2->SetUp({DiveKind::kWhenHit, 1.f, 0.f, 0.f});
    // AddHen has already called this once, before the dive was set up, so it is called again to
    // start the hen with the new settings.
    hen.RunIMethorInGame();
    Engine::Run(1.f);
    EXPECT_EQ(hen.object.Position(), place);

    hen.TakeDamage(1.f);
    EXPECT_TRUE(RunUntil([&] { return hen.object.Position().y < -3.9f; }, 1.2f));
    Engine::Run(2.f);
    EXPECT_LT(glm::distance(hen.object.Position(), place), 1e-4f);
}

TEST_F(Units, AHenProvokedOnHerWayInReturnsToWhereHerEntryEnds) {
    Start();
    const Vec2 slot{1.f, 3.f};
    // The entry ends during the dive, and during the return.
    for (const float entrySeconds : {0.7f, 1.6f}) {
        Done_DestroyByContact& hen = AddHen({-3.2f, -4.f});
        hen.isChickenChase = true;
        hen.findAndFly2->SetUp({DiveKind::kWhenHit, 1.f, 0.f, 0.f});
        hen.RunIMethorInGame();
        Tween::Move(hen.object, slot, entrySeconds);
        // The blow comes at the start of the entry, far from the slot. She must not go back to the
        // place where she was hit, but end where the entry tween leads.
        hen.TakeDamage(1.f);
        Engine::Run(2.3f);
        EXPECT_LT(glm::distance(hen.object.Position(), slot), 1e-4f) << entrySeconds;
    }
}

TEST_F(Units, KillDropsPassTheCooldownTheFighterAndThePowerGates) {
    Start();
    const Vec2 corner{2.5f, 4.f};
    // An item for the fighter already in use and an empty one drop nothing. The power item is
    // dropped and starts the cooldown, which then blocks the bullet level. The corner keeps the
    // items away from the fighter.
    Drops().SpawPresenOnKillEnemy(Session().typeFighter, corner);
    Drops().SpawPresenOnKillEnemy(PresentKind::kNone, corner);
    Drops().SpawPresenOnKillEnemy(PresentKind::kPower, corner);
    Drops().SpawPresenOnKillEnemy(PresentKind::kBulletLevel, corner);
    EXPECT_EQ(Tagged("type0").size() + Tagged("congdan").size(), 0u);
    EXPECT_EQ(Tagged("pow").size(), 1u);

    Engine::Run(6.1f);
    Drops().SpawPresenOnKillEnemy(PresentKind::kPower, corner);
    EXPECT_EQ(Tagged("pow").size(), 1u);
    // After the cooldown a power request still leaves the count at 1. With the wave number at 6
    // and Spaw called, the same request brings it to 2.
    WaveManager::Current->noOfWaveOfThisLevel = 6;
    Drops().Spaw();
    Drops().SpawPresenOnKillEnemy(PresentKind::kPower, corner);
    EXPECT_EQ(Tagged("pow").size(), 2u);
}

TEST_F(Units, DrumsticksAreCollectedOrCaughtBelowTheScreen) {
    Start();
    Drops().ThaNhieuDuiGa({}, Session().fighter->Position());
    Engine::Run(0.1f);
    EXPECT_EQ(Session().BonusCoin, 30);

    // At x = 6 the drumsticks fall out of the fighter's reach. They have to vanish within 8 s
    // without adding to the 30 already collected.
    Drops().ThaNhieuDuiGa({}, {6.f, 3.f});
    Engine::Run(8.f);
    EXPECT_TRUE(Tagged("DuiGa").empty());
    EXPECT_EQ(Session().BonusCoin, 30);
}

TEST_F(Units, TheBombHitsEachUnitOnceAndClearsBothKindsOfBullet) {
    Start();
    Done_DestroyByContact& tough = AddHen({2.f, 3.f}, 5000.f);
    tough.enemyshoot->Setup({.isall = true, .firerate = 9.f, .speed = -1.f});
    tough.enemyshoot->MultiRay({.bulletnum = 3, .bulletSpeed = 0.2f, .wayNum = 3, .giancach = 9.f});
    Drops().DestroyByNewAtomBoom();
    // One egg and three rays are still there at 1.9 s and gone at 2.1 s, so the bomb goes off in
    // between. It takes 5000 - 4550 = 450 from the tough hen, and her high health keeps her alive
    // to show it.
    Engine::Run(1.9f);
    EXPECT_EQ(Tagged("dandich").size(), 4u);
    Engine::Run(0.2f);
    EXPECT_TRUE(Tagged("dandich").empty());
    EXPECT_EQ(tough.currentHealth, 4550.f);

    // The blast shakes the camera, which has to return exactly to the origin.
    EXPECT_NE(Camera::Main()->object.Position(), Vec2{});
    Engine::Run(5.f);
    EXPECT_EQ(Camera::Main()->object.Position(), Vec2{});
}

}  // namespace
}  // namespace hf
