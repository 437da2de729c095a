/*
 * Fires shots described in JSON from a gun at the origin and examines the bullets in flight. Gun
 * parses the list and sets up the emitter, StartShotRoutine begins firing, and Engine::Run lets
 * time pass before Flying or FlyingAngles collects the live bullets. Angles are in degrees: 180
 * points straight down, and the fixed aim point at (3, -3) lies at 225.
 */
#include "engine/base/Data.h"
#include "engine/patterns/PatternBullet.h"
#include "engine/patterns/ShotController.h"
#include "support/EngineTest.h"

namespace hf {
namespace {

using Angles = std::vector<int>;

class ShotControllerTest : public EngineTest {
protected:
    ShotController& Gun(const std::string& shots) {
        auto& gun = Scene::Root().AddChild("Gun").Add<ShotController>();
        gun.shots = Data::Parse(shots, "shots").As<std::vector<Shot>>();
        gun.bullet = Template<PatternBullet>("Bullet", [](Object& root) { root.Add<PatternBullet>(); });
        gun.aimPoint = [] { return Vec2{3.f, -3.f}; };
        return gun;
    }
    static std::vector<PatternBullet*> Flying() {
        auto bullets = Scene::FindAll<PatternBullet>();
        // Bullets that are no longer live can still be found in the scene, so they are left out
        // here.
        std::erase_if(bullets, [](const PatternBullet* bullet) { return !bullet->IsLive(); });
        return bullets;
    }
    static Angles FlyingAngles() {
        Angles angles;
        // Adding two turns before the remainder keeps the result from going negative: -10 becomes
        // 710 and then 350.
        for (const PatternBullet* bullet : Flying()) angles.push_back(int(std::lround(bullet->Angle() + 720.f)) % 360);
        std::ranges::sort(angles);
        return angles;
    }
};

TEST_F(ShotControllerTest, EachLayoutFiresItsAngles) {
    // Four ways 10 degrees apart about 180 give 165 to 195, and a fifth bullet starts over at 165.
    // The hole of 100 spans 130 to 230, which takes 135, 180 and 225 out of the eight directions.
    const std::pair<std::string, Angles> cases[]{
        {R"("kind": "Linear", "bulletNum": 2)", {180, 180}},
        {R"("kind": "LinearLockOn")", {225}},
        {R"("kind": "NWay", "bulletNum": 5, "wayNum": 4)", {165, 165, 175, 185, 195}},
        {R"("kind": "NWayLockOn", "bulletNum": 3, "wayNum": 3)", {215, 225, 235}},
        {R"("kind": "WavingNWay", "bulletNum": 4, "waveAngle": 20, "wavePeriod": 0.4)", {160, 180, 180, 200}},
        {R"("kind": "Spiral", "bulletNum": 3, "shiftAngle": 11)", {180, 191, 202}},
        {R"("kind": "MultiSpiral", "bulletNum": 4, "wayNum": 2, "shiftAngle": 10)", {0, 10, 180, 190}},
        {R"("kind": "Circle", "bulletNum": 4)", {0, 90, 180, 270}},
        {R"("kind": "HoleCircle", "bulletNum": 8, "holeSize": 100)", {0, 45, 90, 270, 315}},
        {R"("kind": "NWay", "bulletNum": 5, "wayNum": 0)", {}},
    };
    for (const auto& [shot, angles] : cases) {
        // Clears the bullets of the case before, which would otherwise be counted again.
        Engine::Reset();
        Gun("[{" + shot + "}]").StartShotRoutine();
        Engine::Run(0.5f);
        EXPECT_EQ(FlyingAngles(), angles) << shot;
    }
}

TEST_F(ShotControllerTest, RandomShotsStayInRangesWithSwappedEnds) {
    Gun(R"([{"kind": "RandomSpread", "bulletNum": 50, "randomRangeSize": 40, "randomSpeedMin": 5, "randomSpeedMax": 3}])")
        .StartShotRoutine();
    // No time has run yet: the whole spread leaves within the call that starts it.
    ASSERT_EQ(Flying().size(), 50u);
    for (const PatternBullet* bullet : Flying()) {
        EXPECT_NEAR(bullet->Angle(), 180.f, 20.f);
        EXPECT_NEAR(bullet->Speed(), 4.f, 1.f);
    }
    EXPECT_GT(FlyingAngles().back() - FlyingAngles().front(), 25);
}

TEST_F(ShotControllerTest, RunsItsListOnceOrLoopingAndIgnoresAStartMeanwhile) {
    ShotController& gun = Gun(R"([{"bulletSpeed": 0.1, "afterDelay": 1}, {"bulletSpeed": 0.1, "afterDelay": 1}])");
    Engine::Run(1.f);
    EXPECT_EQ(Flying().size(), 0u);
    gun.StartShotRoutine();
    gun.StartShotRoutine();
    // The first start fires at once, and the second is ignored while the list runs.
    EXPECT_EQ(Flying().size(), 1u);
    Engine::Run(3.f);
    EXPECT_EQ(Flying().size(), 2u);

    gun.loop = true;
    gun.StartShotRoutine();
    Engine::Run(2.5f);
    // Shots at 0, 1 and 2 seconds add three to the two already flying, which are too slow to have
    // left the screen.
    EXPECT_EQ(Flying().size(), 5u);
    gun.StopShotRoutine();
    gun.StartShotRoutine();
    gun.StopShotRoutine();
    Engine::Run(2.f);
    // Starting again fired one bullet at once; the stop then kept the loop from firing more.
    EXPECT_EQ(Flying().size(), 6u);
}

TEST_F(ShotControllerTest, ALoopWithoutDelaysFiresOnceAFrame) {
    ShotController& gun = Gun("[{}]");
    gun.loop = true;
    gun.StartShotRoutine();
    Engine::Step();
    // One bullet from the start and at most one from the frame. A loop that did not wait for the
    // next frame would never return.
    EXPECT_LE(Flying().size(), 2u);
}

TEST_F(ShotControllerTest, BulletsOutliveTheirEmitterAndGoBeyondTheScreenOrWhenTheirTimeIsUp) {
    ShotController& gun = Gun(R"([{"bulletSpeed": 2}, {"useAutoRelease": true, "autoReleaseTime": 0.5}])");
    gun.StartShotRoutine();
    gun.object.SetPosition({2.f, 2.f});
    gun.object.Destroy();
    Engine::Run(1.f);
    ASSERT_EQ(Flying().size(), 1u);
    // The gun moved and went after firing, yet the bullet flew 2 units straight down from where it
    // was fired.
    EXPECT_NEAR(glm::distance(Flying()[0]->object.Position(), Vec2{0.f, -2.f}), 0.f, 0.05f);
    Engine::Run(3.f);
    EXPECT_EQ(Flying().size(), 0u);
}

TEST_F(ShotControllerTest, AHomingBulletTurnsAtItsRateUntilItsTimeIsUp) {
    Gun(R"([{"kind": "Homing", "bulletSpeed": 0.1, "homingAngleSpeed": 20, "homingTime": 1}])").StartShotRoutine();
    Engine::Run(3.f);
    // One second at 20 degrees turns it from 180 to 200; it then keeps that heading, still short
    // of the target at 225.
    EXPECT_NEAR(Flying().at(0)->Angle(), 200.f, 0.5f);
}

TEST_F(ShotControllerTest, AMisspeltSettingIsReported) {
    EXPECT_THROW(Gun(R"([{"bulletSped": 2}])"), DataError);
    EXPECT_THROW(Gun(R"([{"kind": "Zigzag"}])"), DataError);
}

}  // namespace
}  // namespace hf
