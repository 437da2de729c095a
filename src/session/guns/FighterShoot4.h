#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "session/guns/BulletGun.h"

namespace hf {

// A heavy centre shot with homing missiles, and with the skin also a bomb that takes time to charge.
class FighterShoot4 : public BulletGun {
public:
    FighterShoot4() : BulletGun(15) {}

    // The launch points.
    Ref<Object> mid, left1, left2, right1, right2;
    // The bomb while it charges.
    Ref<Object> Tukhi;
    // The missile, and the bomb if there is one.
    Template<BuletPlayerController> prefabFindEnemy, prefabInstanVipInstant;
    // By level: the factor on the centre shot's damage, and the seconds between missile salvoes.
    std::vector<float> DameMid, FireRateNext;

    // Also at level 0, where only the bomb is fired.
    void AddBullet(int amountBullet) override;
    // Lets go of a bomb that is charging.
    void TurnOffFire() override;

private:
    void Fire() override;
    void ChargeBomb();
    void LaunchBomb() const;
    void LaunchMissile(const Object& from, int heading) const;

    bool isSkin = false;
    Tween charge;
};

}  // namespace hf
