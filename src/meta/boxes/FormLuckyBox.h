#pragma once

#include <array>

#include "core/screens/FormBase.h"

namespace hf {

class OpenLuckyBox;

// STAND-IN
class FormLuckyBox : public FormBase {
public:
    std::array<Ref<OpenLuckyBox>, 5> LuckyBox;
    void UpdateLuckyBox() {}
};

}  // namespace hf
