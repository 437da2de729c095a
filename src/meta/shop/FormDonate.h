#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormDonate : public FormBase {
public:
    void ShowDonate() {}
    void BuyDonateSuccessFromVekI_Inter() {}
};

}  // namespace hf
