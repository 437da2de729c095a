#pragma once

#include "bosses/mini/TwinBoss.h"
#include "engine/contacts/Collider.h"
#include "engine/draw/Picture.h"
#include "engine/tween/Tween.h"

namespace hf {

struct MiniBoss9Row {
    // The hit points of each twin.
    float Health_first = 0.f, Health_second = 0.f;
    // A factor on the time of a lap.
    float HesoSpeed = 1.f;
    // The survivor's shots.
    float _BulletSpeed = 0.f;
    int _BulletNum = 0;
    float _AccelerationSpeed = 0.f;
    // The fans of the two together.
    float _BulletSpeed2 = 0.f;
    int _BulletNum2 = 0;
    float _AccelerationSpeed2 = 0.f;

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
