#pragma once

#include "bosses/BaseBoss.h"

namespace hf {

class ShotController;

// A pattern boss that needs no start from its unit: it opens fire four seconds after it is enabled. No boss id has it.
class SelfStartingBoss : public BaseBoss {
public:
    Ref<ShotController> shotCtrl;

    void OnEnable() override { StartRoutine(OpenFire()); }

private:
    void OnSetUpBoss() override {}
    Routine OpenFire();
};

using BOSSLV48 = SelfStartingBoss;
using BOSSLV56 = SelfStartingBoss;

}  // namespace hf
