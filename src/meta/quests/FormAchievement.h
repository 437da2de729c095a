#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormAchievement : public FormBase {
public:
    bool HasRewardWaiting() const { return false; }
};

}  // namespace hf
