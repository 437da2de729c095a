#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormOpenBoxOrCard : public FormBase {};

}  // namespace hf
