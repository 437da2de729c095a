/*
 * Plays the animations of a small test rig and checks which events fire and where the bones end
 * up. The fixture appends each event's name to one string, so a test compares the order as well as
 * the number of events. A final test loads every rig in the data.
 */
#include "engine/rig/Rig.h"

#include "engine/base/Data.h"
#include "support/EngineTest.h"

namespace hf {
namespace {

class Rigs : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        rig = Scene::Root().AddChild("Rig").Add<Rig>("tools/metronome");
        rig->events.Connect(rig, [this](const std::string& event) { heard += event + " "; });
    }

    Ref<Rig> rig;
    std::string heard;
};

TEST_F(Rigs, TheLastFramesEventFiresAndALoopFiresThemAllAgain) {
    rig->Play("swing", false);
    Engine::Run(1.f);
    // The event on the last frame must fire before the rig falls back to its rest animation.
    // Exchanging the string empties it for the next part.
    EXPECT_EQ(std::exchange(heard, ""), "first tick tock last ");
    EXPECT_EQ(rig->Animation(), "rest");

    rig->Play("swing", true);
    Engine::Run(1.6f);
    EXPECT_EQ(heard, "first tick tock last first tick tock ");
}

TEST_F(Rigs, AnAnimationReplacedOrHiddenInsideAnEventDropsTheRest) {
    // Hiding comes last because it leaves the rig inactive.
    const std::function<void()> interruptions[] = {[this] { rig->Play("rest", true); },
                                                   [this] { rig->object.SetActive(false); }};
    for (const auto& interrupt : interruptions) {
        Object& listener = Scene::Root().AddChild("Listener");
        rig->events.Connect(listener, [&](const std::string& event) {
            if (event == "tick") interrupt();
        });
        rig->Play("swing", true);
        Engine::Run(2.f);
        // The interrupting event itself is heard, but "tock" and "last" never follow.
        EXPECT_EQ(std::exchange(heard, ""), "first tick ");
        // Removes this round's listener, so that it cannot interrupt the next round as well.
        listener.Destroy();
    }
}

TEST_F(Rigs, BonesArePosedWithoutDrawing) {
    Object& held = Scene::Root().AddChild("Held");
    rig->Attach("tip", held);
    rig->Play("swing", true);
    Engine::Run(0.5f);
    // Nothing is drawn here, so the attached object can only be in place if the pose is worked out
    // during the update.
    EXPECT_LT(glm::distance(held.Position(), Direction(135.f)), 1e-3f);

    rig->flipX = true;
    rig->AimBone("arm", {-3, 0}, 90.f);
    EXPECT_LT(glm::distance(rig->BonePosition("tip"), Vec2{-1, 0}), 1e-3f);
}

TEST_F(Rigs, EveryRigOfTheGameLoads) {
    for (const std::string& path : Data::List("rigs")) {
        // Cuts the five characters of "rigs/" and a five-character ending, which leaves a name
        // such as "tools/metronome".
        EXPECT_NO_THROW(rig->Load(path.substr(5, path.size() - 10))) << path;
    }
}

}  // namespace
}  // namespace hf
