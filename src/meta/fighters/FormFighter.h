#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormFighter : public FormBase {
public:
    int indexChooseFighter = 0;
    void OpenPlayer() {}
    void Upgrade_power_By_Video() {}
    void Upgrade_LimitLV_By_Video() {}
};

}  // namespace hf
