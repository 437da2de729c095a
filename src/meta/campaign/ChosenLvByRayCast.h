#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class ChosenLvByRayCast : public FormBase {};

}  // namespace hf
