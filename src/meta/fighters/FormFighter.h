#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormFighter : public FormBase {
public:
    int indexChooseFighter = 0;
};

}  // namespace hf
