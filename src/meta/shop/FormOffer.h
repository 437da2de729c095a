#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormOffer : public FormBase {
public:
    void Show1(int /*tab*/) {}
    void CloseAll() {}
    void UpdateShowBigOfferBtn() {}
};

}  // namespace hf
