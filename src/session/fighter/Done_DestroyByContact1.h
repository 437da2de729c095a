#pragma once

#include "engine/scene/Component.h"

namespace hf {

class Done_GameController;
class ShieldController;

// The ship's contacts: it collects pick-ups, and raises its shield. What kills the ship is the enemies' business.
class Done_DestroyByContact1 : public Component {
public:
    Ref<Done_GameController> controller;
    Ref<ShieldController> shieldController;
    // The shield's visible part, which blinks before the end.
    Ref<Object> Shield20s;
    // Off while the shield is up.
    Ref<Collider> bodyCollider;
    // Seconds of shield left.
    float countDownShield = 0.f;

    // Collects what the ship or its shield has touched, if that is a pick-up.
    void CheckVaCham(Collider& other) const;
    // "Invincible": five seconds of shield, for a spawn or a victory.
    void vodich();
    // The shield booster. Does nothing while the ship is down.
    void Settime();
    // Forgets the shield, and hides it.
    void DefaultImmotal();

    void OnUpdate() override;
    void OnTrigger(Collider& other) override { CheckVaCham(other); }

private:
    void RaiseShield(float seconds);
    void DropShield();
    Routine Blink();

    // The blink is still to come.
    bool ishied = false;
};

}  // namespace hf
