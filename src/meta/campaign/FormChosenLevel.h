#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormChosenLevel : public FormBase {
public:
    void SetBeforeCampaign() {}
};

}  // namespace hf
