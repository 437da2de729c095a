#pragma once

#include "bosses/mini/TwinBoss.h"
#include "bosses/mini/TwoGunRow.h"
#include "engine/contacts/Collider.h"
#include "engine/draw/Picture.h"
#include "engine/tween/Tween.h"

namespace hf {

// The first group of shots is the survivor's, and the second that of the two together.
struct MiniBoss9Row : TwoGunRow {
    // The second twin's hit points.
    float Health_second = 0.f;

    static Columns<MiniBoss9Row> Layout();
};

// Twins that circle the field from opposite corners with an electric beam between them, and fire when it rests. The
// survivor hops about and fires.
class MiniBoss9 : public TwinBoss<MiniBoss9Row> {
public:
    // The beam's look and what it hits: for the first nine seconds of a lap, and afterwards.
    std::array<Picture, 2> material;
    std::array<LayerMask, 2> layerMasks{};
    // Each twin's gun as the survivor, and while both stand.
    std::array<Ref<ShotController>, 2> shotCtrls, OnTwoBoss;

private:
    void OnSetUpBoss() override;
    void OnDisableBoss() override;
    void StepTogether() override;
    void StepSurvivor() override;
    void HandleEvent_Twin(int twin) override;

    void SetBeam(bool charged);
    // Sends both round a new lap.
    void Move();

    // Whether the beam is charged, and for how long it has been.
    bool isFire2 = false;
    float time2 = 0.f;
    std::array<Tween, 2> MoveBoss;
};

}  // namespace hf
