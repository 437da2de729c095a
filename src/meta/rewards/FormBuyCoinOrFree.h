#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormBuyCoinOrFree : public FormBase {};

}  // namespace hf
