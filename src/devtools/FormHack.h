#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormHack : public FormBase {};

}  // namespace hf
