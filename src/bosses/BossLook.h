#pragma once

#include "engine/scene/Component.h"

namespace hf {

class Done_DestroyByContact;
class Rig;

// How a boss's body answers the fight. It decides nothing.
class BossLook : public Component {
public:
    Ref<Rig> rig;
    Ref<Done_DestroyByContact> done;

    // Plays the rig's "attack", which returns to "idle" by itself.
    void Attack() const;
    // Flashes the rig when the unit has lost hit points.
    void OnLateUpdate() override;

private:
    float lastHealth = 0.f;
    float nextFlashTime = 0.f;
};

}  // namespace hf
