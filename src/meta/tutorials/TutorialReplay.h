#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class TutorialReplay : public FormBase {};

}  // namespace hf
