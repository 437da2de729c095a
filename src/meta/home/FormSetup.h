#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormSetup : public FormBase {
public:
    void VolumeSound() {}
    void VolumeMusic() {}
    void UpdateSlider() {}
    void SetLanguage() {}
};

}  // namespace hf
