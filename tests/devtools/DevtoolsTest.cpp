/*
 * Exercises the developer helpers: frame rate labels fed with steady frames, an executer that runs
 * calls after a delay or on a condition, and a vector example given a zero-length target.
 */
#include "devtools/Executer.h"
#include "devtools/Overlays.h"
#include "devtools/examples/Vectors.h"
#include "support/EngineTest.h"

namespace hf {
namespace {

using Devtools = EngineTest;

TEST_F(Devtools, TheFrameLabelsSettleOnASteadyRate) {
    auto& smoothed = Scene::Root().AddChild("Smoothed").Add<Vek_FPS>();
    auto& counter = Scene::Root().AddChild("Counter").Add<FrameCounter>();
    for (int frame = 0; frame < 200; ++frame) smoothed.CountFrame(1.f / 60.f);
    EXPECT_EQ(smoothed.text, "16.7 ms (60 fps)");

    // 1/32 is exact in binary, so 32 frames make exactly one second. The first such second leaves
    // the label at 0 and the next brings it to 32.
    for (const char* expected : {"0", "32"}) {
        for (int frame = 0; frame < 32; ++frame) counter.CountFrame(1.f / 32.f);
        EXPECT_EQ(counter.text, expected);
    }
}

TEST_F(Devtools, TheExecuterCallsOnceUnlessItIsStoppedOrItsScriptIsOff) {
    auto& script = Scene::Root().AddChild("Script").Add<Deferred::RUN>();
    // The calls add 1, 10, 100 or 1000, so the sum tells which of them ran: 11 means the first
    // two, once each.
    int sum = 0;
    bool ready = false;
    const Deferred::Call add = [&](const Deferred::Parameters& p) { sum += std::any_cast<int>(p.at(0)); };
    const Deferred::Executer executer(script, {{"Add", add}});

    // Names are case-sensitive, and an unknown one yields no handle.
    EXPECT_FALSE(executer.DelayExecute(1.f, "add", {1000}));
    EXPECT_TRUE(executer.DelayExecute(1.f, "Add", {1}));
    executer.ConditionExecute([&] { return ready; }, "Add", {10});
    executer.StopExecute(executer.DelayExecute(1.f, add, {100}));
    Engine::Run(0.9f);
    EXPECT_EQ(sum, 0);
    Engine::Run(2.f);
    EXPECT_EQ(sum, 1);
    ready = true;
    Engine::Run(1.f);
    EXPECT_EQ(sum, 11);

    executer.DelayExecute(1.f, add, {100});
    // Disabling the script drops the call still pending on it.
    script.SetEnabled(false);
    Engine::Run(2.f);
    EXPECT_EQ(sum, 11);
}

TEST_F(Devtools, ProjectingOntoNothingGivesNoNaN) {
    const auto at = [](float x, float y) -> Object& { return Scene::Root().AddChild("Point", {x, y}); };
    auto& example = at(0, 0).Add<examples::Vector3_project>();
    example.A = at(3, 4), example.B = at(2, 0), example.C = at(9, 9);
    example.A2 = at(3, 4), example.B2 = at(0, 0), example.C2 = at(9, 9);
    Engine::Step();
    EXPECT_EQ(example.C->Position(), Vec2(3, 0));
    // Projecting onto a zero vector would divide by zero; the point lands on A2 instead.
    EXPECT_EQ(example.C2->Position(), Vec2(3, 4));
}

}  // namespace
}  // namespace hf
