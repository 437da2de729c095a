#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormAllButon : public FormBase {
public:
    void OpenButtonOnVictory() {}
    void OpenButtonOnEndless() {}
    void OpenButtonOnDefeat() {}
    void OpenInDailyChalenger() {}
};

}  // namespace hf
