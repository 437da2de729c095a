#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class OpenLuckyBox : public FormBase {
public:
    void ByVideo() {}
};

}  // namespace hf
