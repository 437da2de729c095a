#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormSkin : public FormBase {
public:
    void Config() {}
    void Used() {}
};

}  // namespace hf
