#pragma once

#include "bosses/mini/MiniBoss.h"
#include "bosses/mini/SawRing.h"
#include "engine/draw/Picture.h"
#include "engine/scene/Template.h"

namespace hf {

class BossLook;
class MoveInLine;
class ShotController;

struct MiniBoss6Row {
    float Health_first = 0.f;
    // The two aimed fans.
    float _BulletSpeed = 0.f, _AccelerationSpeed = 0.f;
    int _BulletNum = 0;
    // A factor on the bombs' speed.
    float GravitiScale = 0.f;

    static Columns<MiniBoss6Row> Layout();
};

// Turns eight blades around itself, and spirals them over the whole field and back, while it fires and drops bombs.
class MiniBoss6 : public MiniBoss<MiniBoss6Row> {
public:
    SawRing ring;
    // Fires at the start of each cycle.
    Ref<ShotController> shotCtrl;
    // The bomb.
    Template<MoveInLine> shot1;
    Picture bombPicture;
    Ref<BossLook> look;

    void OnUpdate() override;

private:
    void OnSetUpBoss() override;
    void OnDisableBoss() override;

    // The cycle of 21 seconds, over and over.
    Routine Bantia();
    // Drops a bomb.
    void Fire() const;

    // Bombs are allowed; and the seconds since the last.
    bool ChophepThaBom = false;
    float TimeBoom = 0.f;
};

}  // namespace hf
