#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormPause : public FormBase {
public:
    bool isPause = false;
    void Pause() {}
    void Resume() {}
    void HomeBtn() {}
};

}  // namespace hf
