#pragma once

#include "session/guns/MainShoot.h"

namespace hf {

class LightningDame;
class Line;

// The laser.
class FighterShoot5 : public MainShoot {
public:
    // One look of it: the whole, its line, and the flare at its end.
    struct Laser {
        Ref<Object> object;
        Ref<Line> line;
        Ref<Object> ball;
    };

    Ref<LightningDame> beam;
    // Without the skin, and with it.
    Laser Laze, Laze1;

    void TurnOffFire() override;
    void AddBullet(int amountBullet) override;
    void pow() override;

private:
    // `strength` is the damage per second at power 10.
    void OpenLaser(float strength, float width, float ballWidth) const;
};

}  // namespace hf
