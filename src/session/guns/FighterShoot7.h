#pragma once

#include "session/guns/BulletGun.h"

namespace hf {

// A jittery stream that thickens with the level, and a pair of homing missiles.
class FighterShoot7 : public BulletGun {
public:
    FighterShoot7() : BulletGun(20) {}

    // The missile, and its launch points.
    Template<BuletPlayerController> prefab2;
    Ref<Object> left, right;

private:
    void Fire() override;
    void LaunchJittered(BuletPlayerController& bullet) const;
};

}  // namespace hf
