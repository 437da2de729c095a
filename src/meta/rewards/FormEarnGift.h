#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormEarnGift : public FormBase {
public:
    bool isBuyIAP = false;
    void HieuUngNhanTien(const std::vector<std::string>& /*kinds*/, const std::vector<int>& /*amounts*/) {}
    void ClickOK() {}
};

}  // namespace hf
