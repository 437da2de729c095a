#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormShowVictoryStep1 : public FormBase {};

}  // namespace hf
