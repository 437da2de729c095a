#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormDailyTask : public FormBase {};

}  // namespace hf
