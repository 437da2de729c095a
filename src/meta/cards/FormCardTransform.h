#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormCardTransform : public FormBase {
public:
    void PurchaseCallBack() {}
};

}  // namespace hf
