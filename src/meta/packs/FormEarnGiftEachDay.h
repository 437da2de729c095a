#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormEarnGiftEachDay : public FormBase {};

}  // namespace hf
