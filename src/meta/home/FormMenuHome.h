#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormMenuHome : public FormBase {
public:
    void AutoSelect() {}
};

}  // namespace hf
