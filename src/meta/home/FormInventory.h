#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormInventory : public FormBase {};

}  // namespace hf
