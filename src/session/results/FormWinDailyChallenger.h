#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormWinDailyChallenger : public FormBase {
public:
    bool isVictory = false;
    void SetNameBoss(const std::string& /*nameBoss*/) {}
    void PaidX2() {}
    void PaidX4() {}
};

}  // namespace hf
