#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormTitleCoinAndGem : public FormBase {
public:
    float posDefault = -44.f;
    bool isSetPosCurrency = false;
    bool isOpen = false;
    void UpdateGold() {}
    void SetPosStoreCurrency(float /*posY*/) {}
    void ResetPosCurrency() {}
    void SetActiveImgCurrency(bool /*isOn*/) {}
};

}  // namespace hf
