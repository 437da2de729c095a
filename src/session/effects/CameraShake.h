#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace hf {

class Sprite;

// Shakes the camera for bombs and blasts. Shakes add up, and die away.
class CameraShake : public Component {
public:
    static inline Ref<CameraShake> instance;

    // The strength in degrees of tilt, and the measure of the time left.
    float shakeAmount = 0.f, shakeDuration = 0.f;
    // The tilt eases towards each jolt, at this rate, instead of adding them up.
    bool smooth = false;
    float smoothAmount = 5.f;
    // Shakes once at the start.
    bool debugMode = false;
    // These are stretched over the screen at the start.
    std::vector<Ref<Sprite>> lstSprSize;

    void ShakeCamera(float amount, float duration);
    // Shakes by the fields as they stand.
    void ShakeCamera();

    void OnCreate() override;
    void OnStart() override;

private:
    Routine Shake();
    void Tilt(Vec2 degrees);

    float startAmount = 0.f, startDuration = 0.f;
    Vec2 tilt{};
    RoutineHandle shaking;
};

// Jolts its object for a second, on request.
class CameraController : public Component {
public:
    static inline Ref<CameraController> Instance;

    bool IsShake = false;

    virtual void OnShake() { IsShake = true; }
    virtual void PurkCamera();

    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace hf
