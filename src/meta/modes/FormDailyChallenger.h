#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormDailyChallenger : public FormBase {
public:
    void StartPaid1() {}
    void StartPaid2() {}
    void ShowGift() {}
};

}  // namespace hf
