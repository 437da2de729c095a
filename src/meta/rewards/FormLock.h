#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormLock : public FormBase {
public:
    void OpenAndSetText(const std::string& /*str*/) {}
};

}  // namespace hf
