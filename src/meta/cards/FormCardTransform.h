#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormCardTransform : public FormBase {};

}  // namespace hf
