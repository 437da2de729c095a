#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormBuyGemOrNo : public FormBase {
public:
    void OpenAndSetName(bool /*isGem*/) {}
};

}  // namespace hf
