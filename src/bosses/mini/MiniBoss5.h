#pragma once

#include "bosses/mini/MiniBoss.h"
#include "bosses/mini/SawRing.h"

namespace hf {

class BossLook;

struct MiniBoss5Row {
    // The hit points, and the seconds of one throw.
    float Health_first = 0.f, Heso = 1.f;

    static Columns<MiniBoss5Row> Layout() {
        return {{"Health_first", &MiniBoss5Row::Health_first}, {"Heso", &MiniBoss5Row::Heso}};
    }
};

// Whirls five blades around itself, and by turns throws them at the fighter and drops them as a row.
class MiniBoss5 : public MiniBoss<MiniBoss5Row> {
public:
    SawRing ring;
    // The attacks are measured from this object, which has the blades' parent.
    Ref<Object> AllBullet;
    Ref<BossLook> look;

private:
    void OnSetUpBoss() override;

    Routine Fight();
    // Lays the ring out, and whirls it twice round.
    void Idle_Default();
    // The thrown attack, and the row. Both begin and end with the blades gathered.
    Routine Bantia();
    Routine Bantia2();
    Vec2 GatheringPoint() const;
};

}  // namespace hf
