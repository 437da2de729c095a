#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// Moves, opens or closes the currency bar when its object is shown or hidden.
class MoveCurrency : public FormBase {
public:
    bool moveDown_WhenShow = false, moveUp_WhenHide = false;
    bool moveUp_WhenShow = false, moveDown_WhenHide = false;
    bool On_WhenShow = false, Off_WhenHide = false;
    bool Off_WhenShow = false, On_WhenHide = false;

    void OnEnable() override { Apply(moveDown_WhenShow, moveUp_WhenShow, On_WhenShow, Off_WhenShow); }
    void OnDisable() override {
        Apply(moveDown_WhenHide, moveUp_WhenHide, On_WhenHide, Off_WhenHide);
        FormBase::OnDisable();
    }

private:
    static void Apply(bool moveDown, bool moveUp, bool open, bool close);
};

}  // namespace hf
