#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormDefeat : public FormBase {
public:
    Ref<Object> TextWordRank;
    Ref<Object> btnWorldRank;
};

}  // namespace hf
