#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// The skin screen, which takes the place of the fighter screen. `ControlSkin` does its work.
class FormSkin : public FormBase {
public:
    void Close() override;
    // Opens the screen afresh, so that a skin that is not owned is on trial again.
    void Config();

    // A test flight in the skin.
    void Try();
    // Crafts it.
    void Graft();
    // Put it on, and take it off.
    void Used();
    void UnUsed();

private:
    // Ends the trial, and shows the fighter screen again.
    void CloseSkins();
};

}  // namespace hf
