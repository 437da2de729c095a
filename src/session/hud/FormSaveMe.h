#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormSaveMe : public FormBase {
public:
    bool isShowAgain = false;
    void SetGoldHoiSinh(bool /*isCoin*/) {}
    void RewardCallBack() {}
    void Add_turn_by_2k_gold() {}
};

}  // namespace hf
