#pragma once

#include "session/guns/BulletGun.h"

// The guns of the three starting fighters, which fire one volley at a time.
namespace hf {

// Up to three bullets side by side, and from level 4 on a wide fan.
class FighterShoot1 : public BulletGun {
public:
    FighterShoot1() : BulletGun(13) {}

private:
    void Fire() override;
};

// A narrow fan with one bullet for each level.
class FighterShoot2 : public BulletGun {
public:
    FighterShoot2() : BulletGun(14) {}

    // The factor on every bullet's damage.
    float dame = 1.34f;

private:
    void Fire() override;
};

// A wedge of up to five bullets, which comes faster from level 6 on.
class FighterShoot3 : public BulletGun {
public:
    FighterShoot3() : BulletGun(14) {}

private:
    void Fire() override;
    void PlayNextSound();

    bool playsSecondSound = false;
};

}  // namespace hf
