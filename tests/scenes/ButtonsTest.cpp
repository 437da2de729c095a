#include <string>
#include <vector>

#include "core/screens/FormBase.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "services/ads/OnClickFreeAds.h"
#include "support/GameTest.h"

namespace hf {
namespace {

using SceneButtons = GameTest;

std::vector<std::string> Unbound() {
    std::vector<std::string> found;
    for (const Button* button : Scene::FindAll<Button>()) {
        // A video button binds itself when first shown, and a text field takes the focus.
        const bool bindsItself = button->object.Find<OnClickFreeAds>() || dynamic_cast<const TextField*>(button);
        if (button->handlers.empty() && !bindsItself) found.push_back(button->object.Describe());
    }
    return found;
}

// A button that a screen shows with no handler does nothing when the player taps it.
TEST_F(SceneButtons, EveryButtonOfEveryScreenDoesSomething) {
    ColdStart();
    EXPECT_EQ(Unbound(), std::vector<std::string>{}) << "begin";
    EnterHome();
    EXPECT_EQ(Unbound(), std::vector<std::string>{}) << "home";
    EnterGameplay();
    EXPECT_EQ(Unbound(), std::vector<std::string>{}) << "gameplay";
}

// Some screens fill their lists as they open.
TEST_F(SceneButtons, AScreenThatOpensBindsWhatItAdds) {
    for (const auto enter : {EnterHome, EnterGameplay}) {
        enter();
        for (FormBase* form : Scene::FindAll<FormBase>()) {
            form->Open();
            Engine::Run(0.5f);
            EXPECT_EQ(Unbound(), std::vector<std::string>{}) << form->Describe();
            form->Close();
            Engine::Run(0.5f);
        }
    }
}

}  // namespace
}  // namespace hf
