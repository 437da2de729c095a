#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormDailyGift : public FormBase {};

}  // namespace hf
