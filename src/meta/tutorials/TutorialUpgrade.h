#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class TutorialUpgrade : public FormBase {
public:
    void BeginTutorialUpgrade() {}
};

}  // namespace hf
