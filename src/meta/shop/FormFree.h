#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormFree : public FormBase {};

}  // namespace hf
