#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace hf {

// Moves its object by velocity and gravity. With a solid collider it also bounces. Deactivating the object stops it.
class Body : public Component {
public:
    static constexpr float kGravity = -9.81f;

    Vec2 velocity{};
    float angularVelocity = 0.f;  // Degrees a second.
    float gravityScale = 0.f;
    float drag = 0.f;
    float mass = 1.f;
    float inertia = 1.f;
    float bounciness = 0.f;

    // Impulses wake the body. A steady force is an impulse of force x `Time::kStep` on each frame.
    void AddImpulse(Vec2 impulse);
    // In the object's own axes.
    void AddLocalImpulse(Vec2 impulse);
    void AddSpinImpulse(float impulse);

    // A sleeping body loses its motion, and follows its parent like any other object.
    void Sleep();
    void Wake() { asleep = false; }
    bool IsAsleep() const { return asleep; }

    void OnEnable() override;
    void OnDisable() override;

private:
    bool asleep = false;
};

}  // namespace hf
