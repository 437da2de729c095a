#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormTranformer : public FormBase {};

}  // namespace hf
