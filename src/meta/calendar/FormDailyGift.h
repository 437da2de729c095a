#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormDailyGift : public FormBase {
public:
    void DisableX2() {}
};

}  // namespace hf
