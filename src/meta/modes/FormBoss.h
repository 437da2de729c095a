#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormBoss : public FormBase {};

}  // namespace hf
