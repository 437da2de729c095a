#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormRate5Star : public FormBase {};

}  // namespace hf
