#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormMenuLevel : public FormBase {};

}  // namespace hf
