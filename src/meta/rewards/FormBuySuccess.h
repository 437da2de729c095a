#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormBuySuccess : public FormBase {
public:
    void SetText(int /*no*/) {}
};

}  // namespace hf
