#pragma once

#include "Sight.h"

namespace hf {
class Done_GameController;
}

namespace hf::playtest {

// Flies the fighter with one finger, whenever play is on.
class Pilot {
public:
    explicit Pilot(bool cannotDie) : invulnerable(cannotDie) {}
    Pilot(const Pilot&) = delete;
    Pilot& operator=(const Pilot&) = delete;

    // Call before each step.
    void Fly();
    // Lets go of the ship, and makes it mortal.
    void Leave();

private:
    void Steer(const Done_GameController& controller);
    void LiftFinger();

    const bool invulnerable;
    Sight sight;
    // The ship, while the finger is on it.
    Ref<Object> held;
    bool fingerDown = false;
    Vec2 goal{};
    float homeHeight = 0.f;
    int stepsFlown = 0;
    // The score, and when it last changed.
    int score = -1;
    float scoredAt = 0.f;
};

}  // namespace hf::playtest
