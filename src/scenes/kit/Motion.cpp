/*
 * Moves objects by recomputing their pose from a rest pose and an age in seconds. `Motion` records
 * the rest pose, restarts the age on enabling and advances it by a fixed step; each subclass
 * changes one property in `Pose`.
 */
#include "scenes/kit/Motion.h"

#include "engine/tween/Ease.h"

namespace hf {
namespace {

constexpr float kPopSeconds = 0.28f, kLeaveSeconds = 0.14f;

// Starts at 0, so movements begin from the rest pose. The period must not be 0.
float Wave(float seconds, float period) { return std::sin(2.f * kPi * seconds / period); }

}  // namespace

void Motion::OnCreate() {
    restPosition = object.LocalPosition();
    restScale = object.Scale();
    restRotation = object.LocalRotation();
}

void Motion::OnEnable() {
    age = 0.f;
    // Posed at once, so the old pose is not left until the first update.
    Pose(age);
}

void Motion::OnUpdate() {
    age += Time::kStep;
    Pose(age);
}

// Overwrites the scale at each update, so a scale set from outside does not last.
void Pulse::Pose(float seconds) { object.SetScale(restScale * (1.f + swell * Wave(seconds, period))); }

void Bob::Pose(float seconds) { object.SetLocalPosition(restPosition + Vec2{0.f, height * Wave(seconds, period)}); }

void Sway::Pose(float seconds) { object.SetLocalPosition(restPosition + Vec2{reach * Wave(seconds, period), 0.f}); }

void Rock::Pose(float seconds) { object.SetLocalRotation(restRotation + degrees * Wave(seconds, period)); }

void Spin::Pose(float seconds) { object.SetLocalRotation(restRotation + std::fmod(speed * seconds, 360.f)); }

void PopIn::OnEnable() {
    // Must come first: `Motion::OnEnable` already calls `Pose`, which would otherwise go on
    // shrinking.
    leaving = false;
    Motion::OnEnable();
}

void PopIn::Pose(float seconds) {
    const float share = (seconds - delay) / kPopSeconds;
    if (leaving) {
        // From full size this reaches zero in `kLeaveSeconds`; from a smaller scale it is sooner.
        object.SetScale(MoveTowards(object.Scale(), {}, glm::length(restScale) * Time::kStep / kLeaveSeconds));
    } else if (share < 0.f) {
        object.SetScale(0.f);
    } else if (share < 1.2f) {
        // Once it has arrived, the scale is left to others.
        object.SetScale(restScale * (0.6f + 0.4f * Eased(Ease::OutBack, Clamp01(share))));
    }
}

}  // namespace hf
