#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class TutorialManagerHome : public FormBase {
public:
    Ref<Object> Step1;

    void TutorialStartShow() {}
    void SetTutorialUpgrade() {}
};

}  // namespace hf
