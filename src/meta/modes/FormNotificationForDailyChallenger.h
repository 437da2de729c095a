#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormNotificationForDailyChallenger : public FormBase {};

}  // namespace hf
