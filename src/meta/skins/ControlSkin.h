#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class ControlSkin : public FormBase {
public:
    static void ResetOnReloadScene() {}
    void UpdateSkin() {}
    void OPEN() {}
    void TestFighterNoSkin() {}
};

}  // namespace hf
