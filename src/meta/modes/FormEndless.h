#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormEndless : public FormBase {};

}  // namespace hf
