/*
 * Checks when colliders report each other and what casts find, on layers where only shots and
 * targets are allowed to touch. A sensor component counts the reports, and a test can hang its own
 * action on a contact. Contacts are reported as the engine runs, whereas casts answer at once from
 * the present positions.
 */
#include "engine/contacts/Contacts.h"

#include "engine/contacts/Body.h"
#include "support/EngineTest.h"

namespace hf {
namespace {

// Layers that the game leaves alone.
constexpr int kShots = 29, kTargets = 30, kBystanders = 31;

struct Sensor : Component {
    int triggers = 0, partings = 0;
    std::function<void(Collider&)> touched = [](Collider&) {};

    void OnTrigger(Collider& other) override {
        ++triggers;
        touched(other);
    }
    void OnCollisionEnd(Collider&) override { ++partings; }
};

class ContactRules : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Contacts::Let(kShots, kTargets);
    }
    // A number gives a circle of that radius, a vector a box of that full width and height.
    template <class Size>
    static Collider& Add(int layer, Vec2 position, Size size) {
        return Scene::Root().AddChild("Collider", position).Add<Collider>(layer, size);
    }
};

TEST_F(ContactRules, ATriggerReportsOnceOnEntryAndAnewAfterAReuse) {
    auto& sensor = Add(kTargets, {}, 0.5f).object.Add<Sensor>();
    Object& shot = Add(kShots, {1, 0}, 0.2f).object;
    Add(kBystanders, {}, 1.f);
    Engine::Run(0.1f);
    EXPECT_EQ(sensor.triggers, 0);

    // The radii sum to 0.7 at a distance of 1, so there is no contact yet. Doubling the target's
    // scale makes it 1.0 + 0.2, which reaches the shot.
    sensor.object.SetScale(2.f);
    Engine::Run(0.1f);
    EXPECT_EQ(sensor.triggers, 1);
    shot.SetActive(false).SetActive(true);
    Engine::Run(0.1f);
    EXPECT_EQ(sensor.triggers, 2);
}

TEST_F(ContactRules, AColliderDestroyedByOneContactHasNoSecond) {
    int hits = 0;
    Object& target = Add(kTargets, {}, 0.5f).object;
    for (int i = 0; i < 3; ++i) {
        Add(kShots, {}, 0.1f).object.Add<Sensor>().touched = [&](Collider&) {
            ++hits;
            // All three shots overlap the target in the same step, yet the other two must not
            // report a target already destroyed.
            target.Destroy();
        };
    }
    Engine::Run(0.1f);
    EXPECT_EQ(hits, 1);
}

TEST_F(ContactRules, ACastGivesTheNearestLiveColliderAsItStandsNow) {
    Collider& far = Add(kTargets, {0, 5}, Vec2{2, 0.2});
    Collider& near = Add(kTargets, {9, 2}, 0.5f);
    Add(kBystanders, {0, 1}, 0.5f);
    const auto cast = [] { return Contacts::LineCast({}, {0, 10}, MaskOf(kTargets)); };
    // No engine step follows the move, so the cast has to use the new position: the edge lies at 2
    // - 0.5 = 1.5.
    near.object.SetPosition({0, 2});
    EXPECT_FLOAT_EQ(cast().distance, 1.5f);
    EXPECT_EQ(Contacts::OverlapCircle({0, 3.5}, 1.5f, MaskOf(kTargets)).size(), 2u);

    near.SetEnabled(false);
    // Turned upright, the box of length 2 around y = 5 begins at y = 4. The nearer circle is
    // disabled and no longer counts.
    far.object.SetRotation(90.f);
    EXPECT_NEAR(cast().point.y, 4.f, 1e-4f);
    far.object.SetPosition({});
    // A cast that starts inside a collider still finds it.
    EXPECT_EQ(cast().collider, &far);
}

TEST_F(ContactRules, ASolidBodyBouncesBetweenWallsAndReportsEachParting) {
    // The inner faces stand at -1.5 and 1.5, which leaves the ball's centre 1 unit each way. At
    // speed 4 it hits at 0.25, 0.75, 1.25 and 1.75 seconds, so after four bounces it moves right
    // again.
    for (const float x : {-2.f, 2.f}) Add(kTargets, {x, 0}, Vec2{1, 10}).solid = true;
    Collider& ball = Add(kShots, {}, 0.5f);
    ball.solid = true;
    const auto& sensor = ball.object.Add<Sensor>();
    auto& body = ball.object.Add<Body>();
    body.bounciness = 1.f;
    body.AddImpulse({4, 0});
    Engine::Run(2.f);
    EXPECT_EQ(sensor.partings, 4);
    EXPECT_NEAR(body.velocity.x, 4.f, 0.01f);
    // Solid contacts do not count as triggers.
    EXPECT_EQ(sensor.triggers, 0);
}

}  // namespace
}  // namespace hf
