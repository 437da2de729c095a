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
    void Click() {}
    void Click2() {}
    void Click3() {}
    void Click4() {}
    void VideoLucKyWheel() {}
    void MuaThanhCong() {}
};

}  // namespace hf
