#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormCampaign : public FormBase {
public:
    Ref<Object> darkChoiceLevel;
    void PressEndlessBtn() {}
};

}  // namespace hf
