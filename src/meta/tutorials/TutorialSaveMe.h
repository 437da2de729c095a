#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class TutorialSaveMe : public FormBase {
public:
    void ReSpawByTutorial() {}
};

}  // namespace hf
