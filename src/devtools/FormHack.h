#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormHack : public FormBase {
public:
    void UpdateTextHack() {}
};

}  // namespace hf
