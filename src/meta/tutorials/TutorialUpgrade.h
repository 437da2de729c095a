#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// Points at the upgrade button after a loss, until the fighter has been upgraded.
class TutorialUpgrade : public FormBase {
public:
    void BeginTutorialUpgrade();
    void Upgrade() const;
};

}  // namespace hf
