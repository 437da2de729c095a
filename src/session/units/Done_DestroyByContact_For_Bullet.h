#pragma once

#include "engine/scene/Object.h"

namespace hf {

// An enemy bullet's contacts: it kills the fighter and flies on, and ends on the shield.
class Done_DestroyByContact_For_Bullet : public Component {
public:
    // Nothing removes it.
    bool DontRecicle = false;
    // It sits beside a `PatternBullet`, which takes it back.
    bool IsPatternBullet = false;

    // Removes the bullet.
    void Huy() const;

    void OnTrigger(Collider& other) override;
};

}  // namespace hf
