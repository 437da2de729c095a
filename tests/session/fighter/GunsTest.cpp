/*
 * Measures the fighters' guns from outside: damage per second against a table, the shape of
 * volleys, damage bonuses, skins, missiles, bombs and the laser. Each test enters play, arms a
 * fighter through the helpers of the base fixture, and then reads either the live bullets or the
 * health that a dummy loses while the engine runs. Bonuses and skins sit in shared session and
 * stored state, so within a test a value keeps acting on later shots until it is set back.
 */
#include "FighterTest.h"
#include "engine/base/Data.h"
#include "engine/draw/Line.h"
#include "engine/draw/Particles.h"
#include "engine/draw/Sprite.h"
#include "session/effects/ReciclePartical.h"
#include "session/fighter/FighterData.h"
#include "session/guns/BuletPlayerController.h"
#include "session/guns/VolleyGuns.h"

namespace hf {
namespace {

using namespace ClassPlayerPreft;

class GunsTest : public FighterTest {
protected:
    // Returns all bullets that are live once there is at least one, so a bullet still flying from
    // earlier would be counted in. If none appears before RunUntil gives up, the expectation fails
    // and the list is empty; at(0) in DamageOfNextShot then throws instead of reading past the
    // end.
    static std::vector<BuletPlayerController*> NextVolley() {
        EXPECT_TRUE(RunUntil([] { return !Live<BuletPlayerController>().empty(); }));
        return Live<BuletPlayerController>();
    }

    // Reads the damage the bullet carries, so no dummy has to be hit.
    static float DamageOfNextShot(int fighter) {
        Arm(fighter, 1);
        return NextVolley().at(0)->damemage;
    }

    static int BombCount() {
        return int(
            std::ranges::count(Live<BuletPlayerController>(), TypeBullet::overlap, &BuletPlayerController::hitKind));
    }
};

TEST_F(GunsTest, EveryGunDealsWhatTheDamageScalePromises) {
    // Indexed by id_Fighter and set as the fighter's factor before its gun is measured. The lookup
    // with at() throws if a fighter is added without a factor here.
    constexpr std::array kBuiltInFactors{0.7f, 0.7f, 0.98f, 0.805f, 1.f, 1.799f, 1.f};
    constexpr float kSeconds = 8.f;
    EnterPlay();
    // Far wider than the field, so that spread shots land on it too.
    auto& wall = AddDummy({0.f, -2.f}, Vec2{20.f, 1.f});
    const auto expect = [&](float promised) {
        // The first second stays out of the measure, or the flight time of the first shots would
        // lower the average. The 7% of slack allows for shots coming one by one: a promise of 100
        // accepts 93 to 107.
        Engine::Run(1.f);
        EXPECT_NEAR(DamageDuring(wall, kSeconds) / kSeconds, promised, promised * 0.07f);
    };

    for (const InfoFighter& fighter : FighterData::Records()) {
        const int id = fighter.id_Fighter;
        const Data row = Data::Load("fighters/damage_scale.json")[id];
        // One entry for each weapon level; the lookup below takes level 1 from index 0.
        ASSERT_EQ(row["levels"].Size(), fighter.MaxUpgradeWp());
        SetHesodame(id, kBuiltInFactors.at(id));
        for (int level : {1, 4, 8, fighter.MaxUpgradeWp()}) {
            SCOPED_TRACE(fighter.name + " at level " + std::to_string(level));
            Arm(id, level);
            expect(row["levels"][level - 1].Float());
        }
        SCOPED_TRACE(fighter.name + " in power mode");
        // The gun is still armed at its top level from the last round of the loop, so the power
        // mode is measured on top of that.
        Session().OnPow();
        expect(row["powerMode"].Float());
    }
}

TEST_F(GunsTest, VolleysHaveTheirShapes) {
    struct Case {
        int fighter, level;
        // Left to right: where each bullet flies, in degrees, and where it starts if all fly straight up.
        std::vector<float> angles, starts;
    };
    // Volleys are symmetric about straight up. Fighter 0 at level 5 fires four bullets 7 degrees
    // apart, hence -10.5 to 10.5. Parallel bullets differ by their x instead, which is why the
    // fans leave starts empty.
    const std::vector<Case> cases{
        {0, 3, {0, 0, 0}, {-0.1f, 0.f, 0.1f}},    {0, 4, {-7, 0, 7}, {}},
        {0, 5, {-10.5f, -3.5f, 3.5f, 10.5f}, {}}, {1, 4, {-3, -1, 1, 3}, {}},
        {2, 2, {0, 0}, {-1.f / 14, 1.f / 14}},    {2, 9, {0, 0, 0, 0, 0}, {-2.f / 7, -1.f / 7, 0.f, 1.f / 7, 2.f / 7}},
    };
    EnterPlay();
    for (const Case& wanted : cases) {
        SCOPED_TRACE(std::to_string(wanted.fighter) + " at level " + std::to_string(wanted.level));
        Arm(wanted.fighter, wanted.level);
        auto volley = NextVolley();
        ASSERT_EQ(volley.size(), wanted.angles.size());
        Session().Turn_Off_Fire();
        Engine::Step();
        // The wanted values run from left to right, so the bullets must be put in that order
        // before they are compared by index.
        std::ranges::sort(volley, {}, [](const auto* bullet) { return bullet->object.Position().x; });
        std::vector<Vec2> before;
        for (const auto* bullet : volley) before.push_back(bullet->object.Position());
        Engine::Run(0.1f);
        for (std::size_t i = 0; i < volley.size(); ++i) {
            // AngleOf gives 90 for straight up, so a bullet flying at 83 degrees comes out as 7, a
            // lean to the right.
            EXPECT_NEAR(90.f - AngleOf(volley[i]->object.Position() - before[i]), wanted.angles[i], 0.01f);
            if (wanted.starts.empty()) continue;
            EXPECT_NEAR(before[i].x, wanted.starts[i], 1e-4f);
        }
        // With the fire off, no muzzle flash may stay behind.
        for (const auto* gun : Live<BulletGun>()) EXPECT_FALSE(gun->loesang->object.IsActive());
    }
}

TEST_F(GunsTest, EachBonusMultipliesTheDamage) {
    EnterPlay();
    EXPECT_FLOAT_EQ(DamageOfNextShot(0), 10.f);
    // The first two values multiply to 15 * 2 = 30, and the present's factor of 2 then makes 60.
    SetPower(0, 15);
    SetHesodame(0, 2.f);
    EXPECT_FLOAT_EQ(DamageOfNextShot(0), 30.f);
    ManageSpawPresent::current->DameGivePresentToIntroduce[0] = 2.f;
    EXPECT_FLOAT_EQ(DamageOfNextShot(0), 60.f);

    const InfoFighter& comet = FighterData::Records()[0];
    comet.SetUpgradeTransform(2);
    EXPECT_FLOAT_EQ(DamageOfNextShot(0), 60.f) << "levels of a locked transformer";
    kTransformed[0].Set(1);
    // The transformer adds percent of the 60 reached so far: a part for being unlocked and a part
    // for each of its 2 levels. If these were 20 and 5, the sum would be 60 + 0.6 * 30 = 78.
    const float transformed =
        60.f + 0.6f * float(comet.dameIncreaseAfterUnlock + 2 * comet.dameIncreeseEachCardUpgrade);
    EXPECT_FLOAT_EQ(DamageOfNextShot(0), transformed);

    SetIndexTempSkin(0, 1);
    // DameSkin is a fraction, not a percentage, and multiplies what the transformer has already
    // raised.
    EXPECT_FLOAT_EQ(DamageOfNextShot(0), transformed * (1.f + comet.DameSkin));
    SetIndexTempSkin(0, 0);
    EXPECT_FLOAT_EQ(DamageOfNextShot(0), transformed) << "a bullet reused after the skin is off";
}

TEST_F(GunsTest, TheSkinDressesTheMuzzleFlashAndTheHitSparks) {
    // The empty string means that no flash is showing, which the wait below relies on.
    const auto shownFlash = [] {
        for (const auto* gun : Live<BulletGun>()) {
            if (gun->loesang->object.IsActive()) return gun->loesang->picture.Name();
        }
        return std::string();
    };
    EnterPlay();
    AddDummy({0.f, 1.f}, Vec2{20.f, 1.f});
    // The skin goes first, so that the plain round would also catch a skin picture left over from
    // it.
    for (const int skin : {1, 0}) {
        SCOPED_TRACE(skin == 1 ? "in the skin" : "without it");
        const std::string worn = skin == 1 ? ".skin" : "";
        SetIndexTempSkin(0, skin);
        Arm(0, 1);
        ASSERT_TRUE(RunUntil([&] { return !shownFlash().empty(); }));
        EXPECT_EQ(shownFlash(), "gunfire/muzzle" + worn);
        ASSERT_TRUE(RunUntil([] { return !Live<ControllParticeSystem>().empty(); }));
        for (const auto* spark : Live<ControllParticeSystem>()) {
            std::vector<std::string> pictures;
            for (const auto& particles : spark->MyParticleSystem) pictures.push_back(particles->pictures.at(0).Name());
            EXPECT_EQ(pictures, (std::vector<std::string>{"gunfire/flare" + worn, "gunfire/ring" + worn,
                                                          "gunfire/spark" + worn}));
        }
        // Flashes and sparks of this round have to be gone before the next, or its waits would end
        // at once on the old ones.
        CeaseFire();
        Engine::Run(0.5f);
    }
}

TEST_F(GunsTest, OnlyTheFourfoldDailyRunLendsAFinishedTransformer) {
    EnterPlay();
    typeResult.Set(2);
    EXPECT_FLOAT_EQ(DamageOfNextShot(0), 10.f);

    typePlay.Set(PlayType::kDailyChosenFighter);
    const InfoFighter& comet = FighterData::Records()[0];
    const int percent = comet.dameIncreaseAfterUnlock + comet.maxLevelTranformer * comet.dameIncreeseEachCardUpgrade;
    // Neither the top damage upgrade nor the transformer was stored; both are lent. typeResult
    // alone, above, left the damage at 10.
    EXPECT_FLOAT_EQ(DamageOfNextShot(0), float(comet.MaxUpgradeDmg() * (100 + percent)) / 100.f);
}

TEST_F(GunsTest, NoShotOfAPowerModeJumpsOverASmallEnemy) {
    EnterPlay();
    // A strip this thin is easily skipped by a shot that moves further than its height in one
    // step. Any damage to the dummy behind it would show such a jump.
    auto& near = AddDummy({0.f, 4.5f}, Vec2{20.f, 0.02f});
    auto& behind = AddDummy({0.f, 5.2f}, Vec2{20.f, 0.5f});
    for (int fighter = 0; fighter < kFighterCount; ++fighter) {
        Arm(fighter, 1);
        Session().OnPow();
        // Dummies go on below zero health, so from here a negative value means a hit.
        near.currentHealth = 0.f;
        EXPECT_EQ(DamageDuring(behind, 3.f), 0.f) << fighter;
        EXPECT_LT(near.currentHealth, 0.f) << fighter;
    }
}

TEST_F(GunsTest, MissilesReachAnEnemyAtTheSideButNotOneOffTheField) {
    EnterPlay();
    auto& enemy = AddDummy({}, 0.3f);
    for (int fighter : {3, 6}) {
        // The second place lies lower than the ship, so a missile has to turn back for it. The
        // third is beyond the field's side, and there the comparison below expects no damage.
        for (Vec2 place : {Vec2{2.4f, 3.f}, Vec2{-2.f, -4.5f}, Vec2{3.5f, 0.f}}) {
            enemy.object.SetPosition(place);
            Arm(fighter, 1);
            EXPECT_EQ(DamageDuring(enemy, 3.f) > 0.f, place.x < 3.f) << fighter << " at " << place.x;
        }
    }
}

TEST_F(GunsTest, TheSkinsBombLeavesWhenTheFireStopsAndBurstsByTheLevel) {
    kSkinWorn[3].Set(1);
    EnterPlay();
    Arm(3, 4);
    Engine::Run(7.f);
    EXPECT_EQ(BombCount(), 0);
    Session().Turn_Off_Fire();
    // No step runs in between, so the bomb has to leave within the call itself.
    EXPECT_EQ(BombCount(), 1);

    // The other shots pass first.
    Engine::Run(0.9f);
    WaveManager::Current->infoWave->ListDone.clear();
    // Stands in the bomb's path. The next dummy is about 1.26 away from it and the far one 2.4, so
    // the burst has to reach the one and spare the other.
    AddDummy({0.f, 2.f}, 0.2f);
    auto& beside = AddDummy({1.2f, 1.6f}, 0.2f);
    auto& far = AddDummy({-2.4f, 2.f}, 0.2f);
    WaveManager::Current->infoWave->ListDone.clear();
    far.currentHealth = 0.f;
    // The 4 is the level armed above, giving 400 for one burst. A stray shot on this dummy would
    // break the equality.
    EXPECT_FLOAT_EQ(DamageDuring(beside, 1.f), 10.f * 4 * 10.f);
    EXPECT_EQ(far.currentHealth, 0.f);
}

TEST_F(GunsTest, AHiddenShipLetsNoBombGo) {
    kSkinWorn[3].Set(1);
    EnterPlay();
    Arm(3, 4);
    Engine::Run(7.f);
    // Everything up to here matches the test above, so the hidden ship alone accounts for the
    // missing bomb.
    Ship().SetActive(false);
    Session().Turn_Off_Fire();
    Engine::Run(0.1f);
    EXPECT_EQ(BombCount(), 0);
}

TEST_F(GunsTest, TheLaserBurnsOnlyTheFirstEnemyAndEndsOnIt) {
    EnterPlay();
    auto& first = AddDummy({0.f, 0.f}, 0.5f);
    auto& second = AddDummy({0.f, 2.f}, 0.5f);
    Arm(4, 1);
    EXPECT_EQ(DamageDuring(second, 1.f), 0.f);
    EXPECT_FLOAT_EQ(DamageDuring(first, 1.f), 165.f);
    // The beam comes from below, and its second point stops just short of the dummy's centre at 0.
    EXPECT_NEAR(Live<Line>().at(0)->points.at(1).y, -0.25f, 1e-3f);

    kSkinWorn[4].Set(1);
    // Arming again after the skin is put on must replace the beam, not add one: the damage becomes
    // 165 * 1.6 = 264, and one line remains.
    Arm(4, 1);
    EXPECT_NEAR(DamageDuring(first, 1.f), 165.f * 1.6f, 0.01f);
    EXPECT_EQ(Live<Line>().size(), 1u);

    CeaseFire();
    EXPECT_EQ(DamageDuring(first, 1.f), 0.f);
    EXPECT_TRUE(Live<Line>().empty());
}

}  // namespace
}  // namespace hf
