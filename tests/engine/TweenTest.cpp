/*
 * Checks tweens by moving engine time on and comparing the position of one object, which starts at
 * the origin, with values worked out by hand. Tests start tweens on the fixture's target and call
 * ExpectAt between runs. Await sets a flag once a tween it waits for has finished or been killed.
 */
#include "engine/tween/Tween.h"

#include "support/EngineTest.h"

namespace hf {
namespace {

class Tweens : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        target = Scene::Root().AddChild("Target");
    }
    void ExpectAt(Vec2 expected) const { EXPECT_LT(glm::distance(target->Position(), expected), 1e-3f); }

    Ref<Object> target;
};

Routine Await(Tween tween, bool& resumed) {
    co_await tween.Finished();
    resumed = true;
}

TEST_F(Tweens, TheLaterOneShowsAndReadsItsStartWhenItsDelayEnds) {
    Tween::Move(*target, {4, 4}, 4.f).Easing(Ease::Linear);
    // It starts at second 1 from y = 1, where the first move has come by then, so at 1.5 it is
    // halfway to -1, at 0. It ends at second 2, and the first move shows again.
    Tween::MoveY(*target, -1.f, 1.f).Delay(1.f).Easing(Ease::Linear);
    Engine::Run(1.5f);
    ExpectAt({1.5, 0});
    Engine::Run(1.5f);
    ExpectAt({3, 3});
}

TEST_F(Tweens, APathGoesByArcLengthFromWhereTheObjectIs) {
    // The path is 1 + 3 = 4 long, so half the time covers 2: the first leg and 1 up the second.
    Tween::Follow(*target, {{1, 0}, {1, 3}}, 4.f, PathShape::Lines).Easing(Ease::Linear);
    Engine::Run(2.f);
    ExpectAt({1, 1});

    const Path curve({{0, 0}, {1, 1}, {2, 0}}, PathShape::Curve);
    EXPECT_LT(glm::distance(curve.At(0.5f), Vec2{1, 1}), 1e-3f);
}

TEST_F(Tweens, APathOrALoopOfNoLengthGivesNeitherNanNorAHang) {
    for (const float duration : {0.f, 1.f}) {
        Tween::Follow(*target, {{0, 0}, {0, 0}}, duration, PathShape::Curve, true).Loops(kForever, Loop::Yoyo);
        Tween::Follow(*target, {}, duration, PathShape::Curve, true);
    }
    Engine::Run(2.5f);
    ExpectAt({0, 0});
}

TEST_F(Tweens, PausingByIdFreezesTheDelayToo) {
    Tween::MoveX(*target, 2.f, 1.f).Delay(1.f).Id("sweep").Loops(2, Loop::Yoyo);
    Tween::PauseId("sweep");
    Engine::Run(5.f);
    Tween::PlayId("sweep");
    Engine::Run(1.5f);
    // Half the time gives 1.5 of 2, not 1, as the default easing is not linear.
    ExpectAt({1.5, 0});
    Engine::Run(2.f);
    ExpectAt({0, 0});
}

TEST_F(Tweens, AKillFiresNoCallbackUnlessItCompletesAndResumesWhoeverWaits) {
    auto& waiter = Scene::Root().AddChild("Waiter").Add<Component>();
    // The completing kill goes last, as it leaves the target at 2.
    for (const bool complete : {false, true}) {
        bool called = false, resumed = false;
        const Tween tween = Tween::MoveX(*target, 2.f, 1.f).OnComplete(waiter, [&] { called = true; });
        waiter.StartRoutine(Await(tween, resumed));
        tween.Kill(complete);
        Engine::Step();
        EXPECT_EQ(called, complete);
        EXPECT_TRUE(resumed);
        ExpectAt({complete ? 2 : 0, 0});
    }
}

TEST_F(Tweens, ACallbackMayDestroyTheTargetsOfOthersAndStartNewOnes) {
    Object& other = Scene::Root().AddChild("Other");
    Tween::After(*target, 0.f, [&] {
        other.Destroy();
        for (int i = 0; i < 100; ++i) Tween::MoveX(*target, 1.f, 1.f);
    });
    Tween::After(other, 0.f, [] { FAIL() << "its target is gone"; });
    // This moves the living target, but its callback belongs to the object destroyed above.
    Tween::MoveY(*target, 0.f, 0.f).OnComplete(other, [] { FAIL() << "its owner is gone"; });
    Engine::Run(2.f);
    ExpectAt({1, 0});
    EXPECT_EQ(Tween::Count(), 0);
}

}  // namespace
}  // namespace hf
