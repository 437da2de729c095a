#pragma once

#include "engine/scene/Object.h"

// Small behaviours for scenery and decoration.
namespace hf {

class Line;

// Spins its object.
class Rotate : public Component {
public:
    explicit Rotate(float degreesPerSecond = 0.f) : speed(degreesPerSecond) {}

    float speed;

    void OnUpdate() override;
};

// Shows another object for as long as its own is active.
class OnOffShadow : public Component {
public:
    Ref<Object> objShaDow;

    void OnEnable() override;
    void OnDisable() override;
};

// Narrows its object to the screen's shape.
class SETOBJECT : public Component {
public:
    void OnStart() override;
};

// Bends the line beside it into an ellipse, along which its picture runs.
class Circle_Player_Collider : public Component {
public:
    int segments = 32;
    float xradius = 1.f, yradius = 1.f;
    // The drawing order.
    int layerID = 0;
    // How fast the picture's repeats grow.
    float distance = 1.f;

    void Enable();
    void OnUpdate() override;

private:
    Ref<Line> line;
};

// Moves the particles beside it to a new place whenever they have died out, as for fireworks.
class SetPositonLoopPartical : public Component {
public:
    // The wait before it acts, and an object that it then shows.
    float fireRate = 0.f;
    Ref<Object> nextPrtical;

    void OnUpdate() override;

private:
    float CountDown2 = 0.f;
    // There were particles at the last look.
    bool ISpL = false;
};

}  // namespace hf
