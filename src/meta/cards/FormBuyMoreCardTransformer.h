#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormBuyMoreCardTransformer : public FormBase {};

}  // namespace hf
