#pragma once

namespace hf {

// What the session tells a fighter's gun.
class Turn_Off_Fire {
public:
    virtual void TurnOffFire() = 0;
    // Fires at a bullet level.
    virtual void AddBullet(int amountBullet) = 0;
    // Fires in power mode.
    virtual void pow() = 0;

protected:
    ~Turn_Off_Fire() = default;
};

}  // namespace hf
