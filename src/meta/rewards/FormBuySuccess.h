#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormBuySuccess : public FormBase {};

}  // namespace hf
