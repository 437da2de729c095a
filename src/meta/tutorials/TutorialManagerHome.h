#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class TutorialManagerHome : public FormBase {
public:
    void TutorialStartShow() {}
    void SetTutorialUpgrade() {}
};

}  // namespace hf
