#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormDailyGift : public FormBase {
public:
    void DisableX2() {}
    void Set_gold_daily() {}
};

}  // namespace hf
