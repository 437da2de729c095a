#pragma once

#include "engine/scene/Object.h"

namespace hf {

class Done_DestroyByContact;
class Done_DestroyByContact_For_Bullet;

// Hands its object back to the pool when its time is up.
class DestroyAfterTime : public Component {
public:
    // Seconds left.
    float OldTimeToLive = 2.f;
    // Disabling the object does not wind the time up again.
    bool isdestroy = false;
    // The unit to stop first, and the bullet to remove instead. Either may be absent.
    Ref<Done_DestroyByContact> done;
    Ref<Done_DestroyByContact_For_Bullet> bullet;

    // More than 20 seconds count as 10.
    void SetTime(float time) { OldTimeToLive = time > 20.f ? 10.f : time; }

    void OnUpdate() override;
    void OnDisable() override;
};

}  // namespace hf
