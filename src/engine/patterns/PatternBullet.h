#pragma once

#include <functional>

#include "engine/patterns/Shot.h"
#include "engine/scene/Component.h"

namespace hf {

class Sprite;

// Flies one bullet of a shot. It goes on after its emitter has moved or gone.
class PatternBullet : public Component {
public:
    // The top of its picture points along the flight.
    Ref<Sprite> sprite;

    // `aimPoint` is followed by homing bullets whose shot has no target.
    void Launch(const Shot& settings, float startAngle, float startSpeed, std::function<Vec2()> aimPoint);
    // Hands the bullet back to its pool; a second call does nothing.
    void Release();

    // As a shot counts it: 180 is down.
    float Angle() const { return angle; }
    float Speed() const { return speed; }

    void OnCreate() override;
    void OnUpdate() override;

private:
    void Steer();
    bool IsSpent() const;

    Shot shot;
    std::function<Vec2()> fallbackTarget;
    Picture ownPicture;
    float angle = 180.f;
    float speed = 0.f;
    float age = 0.f;
};

// The shot angle from one point to another.
inline float ShotAngle(Vec2 from, Vec2 to) { return from == to ? 180.f : AngleOf(to - from) - 90.f; }

}  // namespace hf
