#pragma once

#include <array>
#include <string>

#include "bosses/mini/MiniBoss.h"

namespace hf {

class BulleBoss13;
class Rig;
class ShotController;

struct MiniBoss13Row {
    float Health_first = 0.f;
    // It multiplies the times of a volley, and divides a missile's speed, turn rate and life.
    float HesoSpeed = 1.f;
    float HealthOfBullet = 0.f;
    float _BulletSpeed = 0.f;
    int _BulletNum = 0;
    float _AccelerationSpeed = 0.f;

    static Columns<MiniBoss13Row> Layout();
};

// Launches volleys of six homing missiles, two volleys close together, and fires aimed shots between such pairs.
class MiniBoss13 : public MiniBoss<MiniBoss13Row> {
public:
    static constexpr int kMissiles = 6;

    // The seconds between volleys, and between the missiles of one. A volley must fit between two.
    float Firerate = 0.f, Firerate2 = 0.f;
    Ref<ShotController> ctrl;
    // Inactive, in the order of their launch.
    std::array<Ref<BulleBoss13>, kMissiles> bulleBoss13s;
    // Its "attack" ends with the event "rest".
    Ref<Rig> Boss;
    // The bones that follow the fighter.
    std::array<std::string, 2> boneNames;

    // After an odd number of volleys this calls for the next at once; after an even one, for the aimed shots.
    void OnMissileEnded();
    // Makes the next volley due, and stops the aimed shots.
    void DefaultState();

    void OnUpdate() override;

private:
    void OnSetUpBoss() override;
    void OnDisableBoss() override;
    void LaunchNext();

    float heso = 1.f;
    // The seconds since the last volley began, and since the last missile.
    float Runtime = 0.f, Runtime2 = 0.f;
    // A volley is being launched, and this many of its missiles are out.
    bool Fire2 = false;
    int CountBigBullet = 0;
    // The volleys completed.
    int chanle = 0;
};

}  // namespace hf
