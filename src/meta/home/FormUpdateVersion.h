#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormUpdateVersion : public FormBase {};

}  // namespace hf
