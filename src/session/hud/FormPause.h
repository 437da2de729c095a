#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// The pause screen: time stands still, and all is silent.
class FormPause : public FormBase {
public:
    bool isPause = false;

    // Ignored while the fighter is down, in the very first level, and once the scene is being left.
    void Pause();
    void Resume();
    // Gives the session up.
    void HomeBtn();

private:
    void SetPaused(bool paused);
};

}  // namespace hf
