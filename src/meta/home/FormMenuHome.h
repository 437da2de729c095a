#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormMenuHome : public FormBase {
public:
    void AutoSelect() {}
    Ref<Object> btnSubScription;
};

}  // namespace hf
