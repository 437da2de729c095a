#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormLuckyWheel : public FormBase {};

}  // namespace hf
