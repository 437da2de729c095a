/*
 * Prepares the home scene so that a test meets a single screen. SetUp stores the marks that keep
 * ads and tutorials away, which must happen before the scene is entered; OpenAlone then sets the
 * progress, enters, hides the other screens and opens the wanted one.
 */
#pragma once

#include <algorithm>

#include "core/screens/FormBase.h"
#include "core/screens/ManagerUIHome.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

namespace hf {

// Tests one screen of the home scene, without the ads, tutorials and daily pop-ups that would cover it.
class MenuTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        for (const char* key : {"removeAdsForever", "TutorialStart", "TutorialUpgrade"}) StoredInt{key}.Set(1);
    }

    static ManagerUIHome& Home() { return *ManagerUIHome::current; }

    template <class Form>
    static Form& OpenAlone(Ref<Form> ManagerUIHome::*screen, int clearedLevels) {
        // Stored before entering, so that the scene starts out with this progress.
        ClassPlayerPreft::LevelName.Set(clearedLevels);
        EnterHome();
        for (FormBase* form : Scene::FindAll<FormBase>()) {
            const auto* canvas = form->object.Parent()->Find<Canvas>();
            // Hides the forms under screen canvases directly, without calling their Close; forms
            // under other canvases stay as they are.
            if (canvas && canvas->GetMode() == Canvas::Mode::Screen) form->object.SetActive(false);
        }
        Form& form = *(Home().*screen);
        form.Open();
        Engine::Run(0.5f);
        return form;
    }

    // Finds the words anywhere within a live label, with case and spacing as given.
    static bool Shows(const std::string& words) {
        return std::ranges::any_of(Scene::FindAll<Text>(), [&](const Text* label) {
            return label->IsLive() && label->text.find(words) != std::string::npos;
        });
    }
};

}  // namespace hf
