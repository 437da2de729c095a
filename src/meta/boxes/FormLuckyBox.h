#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormLuckyBox : public FormBase {};

}  // namespace hf
