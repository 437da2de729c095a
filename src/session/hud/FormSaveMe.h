#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormSaveMe : public FormBase {
public:
    bool isShowAgain = false;
    Ref<Object> QuangCaoHoiSinh;
    void SetGoldHoiSinh(bool /*isCoin*/) {}
    void UpdateCountDownTime(const std::string& /*text*/) {}
    void RewardCallBack() {}
    void Add_turn_by_2k_gold() {}
};

}  // namespace hf
