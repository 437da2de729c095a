#pragma once

#include <array>

#include "bosses/mini/MiniBoss.h"

namespace hf {

class BossLook;
class Rig;
class ShotController;

struct MiniBoss2Row {
    // The hit points, and a factor on the time of a dash.
    float Health_first = 0.f, Heso = 1.f;
    // The three fans of the burst.
    int _BulletNum = 0;
    float _BulletSpeed = 0.f, _AccelerationSpeed = 0.f;

    static Columns<MiniBoss2Row> Layout();
};

// Twice sends four minions that line up, aim and dash at the fighter; the third time it fires a burst instead.
class MiniBoss2 : public MiniBoss<MiniBoss2Row> {
public:
    // The minions, whose pictures fly upwards.
    std::array<Ref<Rig>, 4> twoTwin;
    Ref<ShotController> shotCtrl;
    Ref<BossLook> look;

    void OnUpdate() override;

private:
    void OnSetUpBoss() override;
    void OnDisableBoss() override;

    // One minion's sortie.
    Routine TypeFire1(int No);

    // The cycles so far, and the seconds into this one. The first is short.
    int CountTime = 0;
    float CountSeconds = 5.f;
};

}  // namespace hf
