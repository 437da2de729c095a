#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class TutorialNextLevel : public FormBase {};

}  // namespace hf
