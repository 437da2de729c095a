#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ads/MrecManager.h"

namespace hf {

// Loads the gameplay scene a frame after it is created, without the usual cover. A load takes no frames, so its
// progress goes straight to the end. No scene holds one at present.
class WaitForLoad : public Component {
public:
    Ref<Text> mytext;
    Ref<Image> myImage;

    void OnCreate() override { StartRoutine(Load()); }

private:
    Routine Load() const {
        co_await NextFrame();
        MrecManager::instance->ClearObjectMrec();
        Scene::Load("GamePlay");
        mytext->text = "100%";
        myImage->fillAmount = 1.f;
    }
};

}  // namespace hf
