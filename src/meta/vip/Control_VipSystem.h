#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class Control_VipSystem : public FormBase {};

}  // namespace hf
