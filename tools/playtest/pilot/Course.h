#pragma once

#include "Field.h"

namespace hf::playtest {

// How fast a thumb moves the ship, in world units a second: across the screen in two thirds of a second.
inline constexpr float kHandSpeed = 8.f;

struct Flight {
    Vec2 ship{};
    float radius = 0.f;
    // Where the ship may go.
    Rect box;
    // The height from which it likes to fire.
    float homeHeight = 0.f;
    // Where it was last headed.
    Vec2 goal{};
    // Seconds for which nothing can hurt it.
    float shielded = 0.f;
    // Nothing has been shot down for a while, so it is time to go where the enemies fly.
    bool impatient = false;
};

// The best place to fly straight to, and then wait at: safe first, and then under an enemy or on a prize.
Vec2 ChooseCourse(const Flight& flight, const View& view);

}  // namespace hf::playtest
