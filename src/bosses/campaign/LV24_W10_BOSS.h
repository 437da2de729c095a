#pragma once

#include "bosses/BaseBoss.h"
#include "engine/patterns/Shot.h"

namespace hf {

class ShotController;

// The shot records of a row, as they are before the data has its say.
Shot RandomAimingShot();
Shot SpiralLeftShot();
Shot FiveWayShot();
Shot HomingShot();
Shot SpiralMultiLeftShot();

// Hit points and all six shots of one difficulty.
struct LV24BOSS {
    float mau = 0.f;
    Shot randomAimingShot = RandomAimingShot();
    Shot spiralLeftShot = SpiralLeftShot();
    Shot fiveWayShot1 = FiveWayShot();
    Shot homingShot = HomingShot();
    Shot fiveWayShot2 = FiveWayShot();
    Shot spiralMultiLeftShot = SpiralMultiLeftShot();
};

void Read(const Data& data, LV24BOSS& row);

// A pattern boss whose shots all come from its row. One table of ten rows serves every play type.
class LV24_W10_BOSS : public BaseBoss {
public:
    // Only its template is used.
    RowTable<LV24BOSS> templateBossDailyChallenger2;
    Ref<ShotController> shotCtrl;

private:
    void OnSetUpBoss() override;
};

}  // namespace hf
