/*
 * Pins down the life cycle of scene objects: the order of hooks, destruction, routines, delayed
 * calls, parenting and pooling. Probes write their hooks into one diary, so a single string
 * comparison shows the order across objects as well as any hook that ran once too often. Other
 * tests place an action inside a hook or routine, where switching off or destroying the caller is
 * hardest to get right.
 */
#include "engine/base/Data.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace hf {
namespace {

// Writes its hooks into a shared diary, and runs whatever a test gives it.
struct Probe : Component {
    explicit Probe(std::string& diary) : diary(diary) {}

    std::string& diary;
    std::function<void()> enabled = [] {}, updated = [] {};

    // An entry is the object's name and a mark: + for created, ^ enabled, ! started, v disabled
    // and - destroyed.
    void Note(const char* hook) { diary += object.name + hook + " "; }
    void OnCreate() override { Note("+"); }
    void OnEnable() override {
        Note("^");
        enabled();
    }
    void OnStart() override { Note("!"); }
    void OnUpdate() override { updated(); }
    void OnDisable() override { Note("v"); }
    void OnDestroy() override { Note("-"); }
};

class SceneTree : public EngineTest {
protected:
    Probe& Add(const std::string& name) { return Scene::Root().AddChild(name).Add<Probe>(diary); }
    std::string diary;
};

// Waits before it counts, so a fresh routine has no ticks. The count comes after the action, which
// shows whether the routine ran on once the action had ended it.
Routine Count(
    int& ticks, float interval, std::function<void()> each = [] {}) {
    while (true) {
        co_await Seconds(interval);
        each();
        ++ticks;
    }
}

// Adds a level of waiting, so that ending the outer routine must also end the inner one.
Routine Nested(Routine inner) { co_await inner; }

TEST_F(SceneTree, ALoadCreatesAllThenEnablesAllAndSkipsTheInactive) {
    Scene::Register(7, "Trial", [this](Object& root) {
        root.AddChild("a").Add<Probe>(diary);
        root.AddChild("hidden").SetActive(false).Add<Probe>(diary);
        // This flag has an inactive object created with the scene, though still not enabled.
        // Without it, "hidden" leaves no entry at all.
        root.AddChild("called").SetActive(false).Add<Probe>(diary).object.createAtLoad = true;
        root.AddChild("b").Add<Probe>(diary);
    });
    const Ref<Probe> old = Add("old"), kept = Add("kept");
    Scene::Keep(kept->object);
    Scene::Prepare(7);
    Engine::Step();
    // Preparing alone must leave the old scene running until activation is allowed.
    ASSERT_TRUE(old);

    diary.clear();
    Scene::AllowActivation();
    Engine::Step();
    Engine::Step();
    // The old scene goes first, then all creations come before any enabling, and the starts
    // follow. The kept probe makes no entry, as it passes through untouched.
    EXPECT_EQ(diary, "oldv old- a+ called+ b+ a^ b^ a! b! ");
    EXPECT_TRUE(!old && kept);
}

TEST_F(SceneTree, AnEnableHookMaySwitchItsOwnTreeOffAgain) {
    Object& parent = Scene::Root().AddChild("p").SetActive(false);
    parent.Add<Probe>(diary).enabled = [&] { parent.SetActive(false); };
    parent.AddChild("c").Add<Probe>(diary);
    parent.SetActive(true);
    // The parent goes off inside its own hook, before its child's turn, so the child is created
    // but never enabled.
    EXPECT_EQ(diary, "p+ c+ p^ pv ");
}

TEST_F(SceneTree, ADestroyedObjectIsAbsentAtOnceAndUsableUntilTheFramesEnd) {
    const Ref<Probe> first = Add("a"), second = Add("b");
    const int objects = Scene::ObjectCount();
    // Its owner is destroyed earlier in the same step, so this update must be skipped.
    second->updated = [] { FAIL() << "updated after its destruction"; };
    first->updated = [&] {
        // Destroying the first object twice must count once: the object count falls by 2, and the
        // diary holds one pair of entries for each.
        for (const auto& probe : {second, first, first}) probe->object.Destroy();
        EXPECT_FALSE(first);
        EXPECT_EQ(first->object.name, "a");
    };
    Engine::Step();
    EXPECT_TRUE(diary.ends_with("bv b- av a- "));
    EXPECT_EQ(Scene::ObjectCount(), objects - 2);
    Add("takes the freed stamp");
    // A stale reference must fail loudly and not pass for the new object in the same place.
    EXPECT_THROW(first->IsLive(), std::logic_error);
}

TEST_F(SceneTree, ARoutineMayEndItselfFromInsideAndStopsAtItsNextWait) {
    const std::function<void(Probe&)> endings[] = {[](Probe& p) { p.StopAllRoutines(); },
                                                   [](Probe& p) { p.object.Destroy(); },
                                                   [](Probe& p) { p.object.SetActive(false).SetActive(true); }};
    for (const auto& end : endings) {
        Probe& probe = Add("a");
        int ticks = 0;
        const RoutineHandle handle = probe.StartRoutine(Nested(Count(ticks, 0.f, [&] { end(probe); })));
        EXPECT_EQ(ticks, 0);
        Engine::Run(1.f);
        // One tick, not none: the code after the action still runs, and the routine stops at its
        // next wait.
        EXPECT_EQ(ticks, 1);
        EXPECT_FALSE(handle);
    }
}

TEST_F(SceneTree, AnExceptionEndsOnlyItsOwnRoutine) {
    Probe& probe = Add("a");
    int failing = 0, sound = 0;
    probe.StartRoutine(Nested(Count(failing, 0.5f, [] { throw std::runtime_error("cracked"); })));
    probe.StartRoutine(Count(sound, 0.5f));
    Engine::Run(2.f);
    // Four ticks in 2 seconds at intervals of 0.5: the failing routine did not hold up its
    // neighbour.
    EXPECT_EQ(sound, 4);
    EXPECT_EQ(Errors::Last(), "Probe on Scene/a: cracked");
    expectedErrors = 1;
}

TEST_F(SceneTree, ThePauseFreezesWaitsAndDelayedCallsWhichOutliveDeactivation) {
    Probe& probe = Add("a");
    int ticks = 0, calls = 0;
    probe.StartRoutine(Count(ticks, 0.f));
    probe.Invoke("Kept", 1.f, [&] { ++calls; });
    // Adds 10, so this call would show in the sum if cancelling failed.
    probe.Invoke("Dropped", 1.f, [&] { calls += 10; });
    Time::scale = 0.f;
    Engine::Run(2.f);
    EXPECT_EQ(ticks + calls, 0);

    Time::scale = 1.f;
    // Delayed calls go on while the object is inactive.
    probe.object.SetActive(false);
    probe.CancelInvoke("Dropped");
    Engine::Run(1.f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneTree, ReparentingKeepsTheWorldPose) {
    Object& parent = Scene::Root().AddChild("p", {1, 2}).SetLocalRotation(90.f).SetScale(2.f);
    Object& child = Scene::Root().AddChild("c", {1, 4});
    child.SetParent(&parent);
    // The child lies (0, 2) from the parent. Turning that back by 90 degrees gives (2, 0), and
    // halving it for the scale gives (1, 0).
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec2{1, 0}), 1e-5f);
    EXPECT_EQ(child.Rotation(), 0.f);
    EXPECT_EQ(child.WorldScale(), Vec2(1.f));
    parent.Translate({1, 0});
    EXPECT_NEAR(child.Position().x, 2.f, 1e-5f);
}

TEST_F(SceneTree, APoolReusesWhatCameBackAndDestroysWhatWasNotOut) {
    const Template<Probe> recipe("t", [this](Object& object) { object.Add<Probe>(diary); });
    const Ref<Probe> first = recipe.Spawn();
    Pool::Recycle(first->object);
    EXPECT_EQ(&recipe.Spawn({3, 0}), first.Get());
    // The second spawn only enables the old object; there is no second creation.
    EXPECT_EQ(diary, "t+ t^ tv t^ ");

    Pool::Recycle(first->object);
    // The object is already back, so this second return destroys it, and the pool must not hand it
    // out again.
    Pool::Recycle(first->object);
    EXPECT_FALSE(first);
    EXPECT_FALSE(recipe.Spawn().IsDestroyed());
}

TEST(DataFiles, AFaultIsReportedWithItsFileAndField) {
    const Data data = Data::Parse(R"({"waves": [{"health": "lots"}]})", "level.json");
    try {
        data["waves"][0].Get("health", 0);
        FAIL();
    } catch (const DataError& error) {
        // The message gives the path down to the field, index included, so the fault can be found
        // in the file.
        EXPECT_STREQ(error.what(), "level.json: waves[0].health: expected a whole number");
    }
}

}  // namespace
}  // namespace hf
