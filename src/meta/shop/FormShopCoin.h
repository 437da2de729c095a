#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormShopCoin : public FormBase {
public:
    void Press_three_btn(int /*tab*/) {}
    void UpdateRemoveAdsForever() {}
};

}  // namespace hf
