#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormShopCoin : public FormBase {
public:
    void Press_three_btn(int /*tab*/) {}
    void UpdateRemoveAdsForever() {}
    Ref<Object> removeadsForever, testPack1, testPack2;
    void OpenLoadIAP(bool /*isTrue*/) {}
    void SetupPrice() {}
    void DisablePack() {}
    void UpdateBuyX2CoinForever() {}
    void UpdateBuyPack30days() {}
};

}  // namespace hf
