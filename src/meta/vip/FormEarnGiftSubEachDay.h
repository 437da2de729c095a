#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormEarnGiftSubEachDay : public FormBase {};

}  // namespace hf
