#pragma once

#include <string>

#include "core/state/StoredKey.h"
#include "engine/scene/Object.h"

namespace hf {

// A hand on one button, remembered under a stored key. No scene holds one at present.
class PressHand : public Component {
public:
    std::string TutorialStep;
    Ref<Object> animHand, DarkObject, BOT_BigShop, VipImage;

    void OnCreate() override { animHand->SetActive(StoredInt{TutorialStep}.Get() != 0); }
    void Press() const {
        StoredInt{TutorialStep}.Set(1);
        for (const auto& hidden : {animHand, BOT_BigShop, VipImage}) hidden->SetActive(false);
        DarkObject->SetActive(true);
    }
};

}  // namespace hf
