#pragma once

#include <vector>

#include "session/guns/BulletGun.h"

namespace hf {

// A centre shot between a quicker side pair. All three get larger, faster and more frequent with the level.
class FighterShoot6 : public BulletGun {
public:
    FighterShoot6() : BulletGun(16) {}

    // The launch points.
    Ref<Object> mid, left, right;
    // The side pair's interval and speed gain, as shares of the centre shot's.
    float heSoGiamFirerate = 0.8f, heSoGiamSpeed = 1.f;
    // By level: the factors on the damage of the centre shot, and of the side pair.
    std::vector<float> CoeffiecientBlmid, Coefficient;

private:
    void Fire() override;
    void FireFrom(const Object& point, bool isSide) const;
};

}  // namespace hf
