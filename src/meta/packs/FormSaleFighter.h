#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormSaleFighter : public FormBase {
public:
    bool isShowFormEachDay = false;
    void CloseSale() {}
};

}  // namespace hf
