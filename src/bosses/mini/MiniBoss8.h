#pragma once

#include <array>
#include <string>

#include "bosses/mini/MiniBoss.h"

namespace hf {

class Rig;
class ShotController;

struct MiniBoss8Row {
    // The hit points, and a factor on the time of a minion's dive.
    float Health_first = 0.f, HesoTocdoTrieuHoi = 1.f;
    // The guns' shots.
    float _BulletSpeed = 0.f, _AccelerationSpeed = 0.f;
    int _BulletNum = 0;
    // The seconds from the mark to the shots, and from those to the mark's end.
    float timeWaitToFire = 0.f;

    static Columns<MiniBoss8Row> Layout();
};

// Twice marks where the fighter is and shoots at the mark; the third time it summons six minions, which dive in two
// groups on the events of its rig.
class MiniBoss8 : public MiniBoss<MiniBoss8Row> {
public:
    Ref<Rig> Boss;
    // The minions: the left three, and then the right three.
    std::array<Ref<Object>, 6> twoTwin;
    std::array<Ref<ShotController>, 2> shotCtrls;
    // The mark.
    Ref<Object> Target;

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnSetUpBoss() override;
    void OnDisableBoss() override;

    // Marks, and shoots.
    Routine Fire1();
    void ShowMark() const;
    void HideMark() const;
    void HandleEvent_Twin(const std::string& event);
    void Dive(int firstMinion);

    // The cycle's clock runs; it stands during a summons.
    bool isBanDan = true;
    // The cycles so far, and the seconds into this one.
    int CountTime = 0;
    float CountSeconds = 5.f;
};

}  // namespace hf
