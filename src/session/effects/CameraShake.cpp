/*
 * Turns requests for a shake into small shifts of the object's local position. Each request adds
 * to the shared strength and time left, and a single routine fades both out frame by frame, then
 * puts the object back at its local origin. A second, separate component collects requests in a
 * flag and answers them with a tween.
 */
#include "session/effects/CameraShake.h"

#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/draw/Sprite.h"
#include "engine/tween/Tween.h"

namespace hf {
namespace {

// The world is flat, so a tilt shows as the shift that it would give from this far away.
constexpr float kViewingDistance = 10.f;
constexpr float kShortestShake = 0.01f;

}  // namespace

void CameraShake::OnCreate() {
    if (!instance) instance = this;
}

void CameraShake::OnStart() {
    for (const auto& sprite : lstSprSize) {
        if (!sprite->picture) continue;
        // Twice the half field is the full screen, so a picture 4 units high on a field 10 high is
        // scaled by 2.5; each axis is fitted on its own.
        sprite->object.SetScale(2.f * Screen::HalfField() / (sprite->picture.Size() * sprite->object.PictureUnit()));
    }
    if (debugMode) ShakeCamera();
}

void CameraShake::ShakeCamera(float amount, float duration) {
    shakeAmount += amount;
    shakeDuration += duration;
    ShakeCamera();
}

void CameraShake::ShakeCamera() {
    // The fade is measured from these values. A running routine picks them up on its next frame,
    // so a second one is not needed.
    startAmount = shakeAmount;
    startDuration = shakeDuration;
    if (!shaking) shaking = StartRoutine(Shake());
}

Routine CameraShake::Shake() {
    while (shakeDuration > kShortestShake) {
        const Vec2 jolt = Random::looks.InsideUnitCircle() * shakeAmount;
        shakeAmount = startAmount * shakeDuration / startDuration;
        // This takes off a share of what is left, so the duration is not in seconds: from 1 down
        // to 0.01 takes about 4.6 seconds.
        shakeDuration = Lerp(shakeDuration, 0.f, Time::Delta());
        Tilt(smooth ? Lerp(tilt, jolt, Time::Delta() * smoothAmount) : tilt + jolt);
        co_await NextFrame();
    }
    shakeAmount = shakeDuration = 0.f;
    Tilt({});
}

void CameraShake::Tilt(Vec2 degrees) {
    tilt = degrees;
    object.SetLocalPosition(Vec2{std::sin(Radians(tilt.y)), std::sin(Radians(tilt.x))} * kViewingDistance);
}

void CameraController::OnCreate() {
    if (!Instance) Instance = this;
}

void CameraController::OnUpdate() {
    // However many requests came since the last frame, they make one shake.
    if (std::exchange(IsShake, false)) PurkCamera();
}

void CameraController::PurkCamera() { Tween::Shake(object, 1.f, 1.f); }

}  // namespace hf
