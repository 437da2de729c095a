#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class DontOpen : public FormBase {};

}  // namespace hf
