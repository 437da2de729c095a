#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormSaleFighter : public FormBase {};

}  // namespace hf
