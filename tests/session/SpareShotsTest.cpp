/*
 * Tests two guns on bare engine objects, without a game session. Small templates stand in for the
 * ring and its bullets, and the results are read from the child objects and from the points of the
 * line.
 */
#include "engine/Engine.h"
#include "engine/draw/Line.h"
#include "engine/scene/Scene.h"
#include "session/guns/spare/Shoot_Player4.h"
#include "session/guns/spare/WexBeam.h"
#include "session/units/MoveInLine.h"
#include "support/EngineTest.h"

namespace hf {
namespace {

using SpareShots = EngineTest;

TEST_F(SpareShots, TheRingGunFiresItsLevelsRingsUntilLevelZero) {
    auto& gun = Scene::Root().AddChild("Gun").Add<Shoot_Player4>();
    gun.chuadan = Scene::Root().AddChild("Rings");
    gun.dan_mid = {"Ring", [](Object& root) {
                       root.Add<MoveInLine>();
                       root.AddChild("Bullets").Add<Setposition>().bulet = {"Bullet", [](Object&) {}};
                   }};
    gun.AddBullet(7);
    Engine::Run(0.1f);
    // Level 0 stops the gun after its first volley. The 2 s that follow would show further rings
    // if it went on firing.
    gun.AddBullet(0);
    Engine::Run(2.f);

    std::vector<int> rings;
    // Child 0 is the Bullets object, so its child count is the size of the ring. Level 7 gives
    // rings of 2, 3 and 2.
    for (const Object* ring : gun.chuadan->Children()) rings.push_back(ring->Child(0).ChildCount());
    EXPECT_EQ(rings, (std::vector{2, 3, 2}));
}

TEST_F(SpareShots, TheBeamStopsAtTheFirstHitExceptInPowerMode) {
    Scene::Root().AddChild("Target", {0.f, 4.f}).Add<Collider>(0, 1.f);
    Object& muzzle = Scene::Root().AddChild("Beam");
    const Line& line = muzzle.Add<Line>();
    auto& beam = muzzle.Add<WexBeam>();
    beam.layerMask = kAllLayers;
    for (const bool box : {false, true}) {
        for (const bool power : {false, true}) {
            beam.UseRaycastBox = box;
            beam.SetStatePower(power);
            Engine::Step();
            // The target at height 4 with radius 1 is first touched at 3. In power mode the beam
            // passes through it to its full length of 10, with either kind of cast.
            EXPECT_NEAR(line.points.at(1).y, power ? 10.f : 3.f, 1e-3f);
        }
    }
}

}  // namespace
}  // namespace hf
