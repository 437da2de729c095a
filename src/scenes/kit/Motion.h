#pragma once

#include "engine/scene/Object.h"

// Small movements that keep a screen alive: `widget.With<Pulse>()`. They run on real time, and only while they show.
namespace hf {

// A movement that starts over whenever its object is shown, from the pose in which it was made.
class Motion : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

protected:
    virtual void Pose(float seconds) = 0;

    Vec2 restPosition{}, restScale{};
    float restRotation = 0.f;

private:
    float age = 0.f;
};

// Swells by a share of its size, and shrinks back.
class Pulse : public Motion {
public:
    explicit Pulse(float swell = 0.05f, float period = 1.2f) : swell(swell), period(period) {}

private:
    void Pose(float seconds) override;
    float swell, period;
};

// Floats up and down.
class Bob : public Motion {
public:
    explicit Bob(float height = 10.f, float period = 2.4f) : height(height), period(period) {}

private:
    void Pose(float seconds) override;
    float height, period;
};

// Slides from side to side.
class Sway : public Motion {
public:
    explicit Sway(float reach, float period) : reach(reach), period(period) {}

private:
    void Pose(float seconds) override;
    float reach, period;
};

// Rocks from side to side.
class Rock : public Motion {
public:
    explicit Rock(float degrees = 6.f, float period = 2.f) : degrees(degrees), period(period) {}

private:
    void Pose(float seconds) override;
    float degrees, period;
};

class Spin : public Motion {
public:
    explicit Spin(float degreesPerSecond = -90.f) : speed(degreesPerSecond) {}

private:
    void Pose(float seconds) override;
    float speed;
};

// Springs to its size when shown, after a delay.
class PopIn : public Motion {
public:
    explicit PopIn(float delay = 0.f) : delay(delay) {}

    void OnEnable() override;
    // Shrinks away, until it is next shown.
    void Leave() { leaving = true; }

private:
    void Pose(float seconds) override;
    float delay;
    bool leaving = false;
};

}  // namespace hf
