#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormAchievement : public FormBase {};

}  // namespace hf
