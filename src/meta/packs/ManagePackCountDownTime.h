#pragma once

#include "engine/scene/Object.h"

namespace hf {

// STAND-IN
class ManagePackCountDownTime : public Component {
public:
    int RandomRate = 30;
    bool isSaleX2 = false;
    bool isSetTimeLeftSaleX2Coin = false;
    void SetText() {}
    void CheckUser() {}
};

}  // namespace hf
