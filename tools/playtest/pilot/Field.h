#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace hf::playtest {

// A circle in steady motion. Long things are chains of these.
struct Blip {
    Vec2 position{}, velocity{};
    float radius = 0.f;
    // How much the pilot wants it: a target dead, a prize collected.
    float worth = 0.f;
    // It flies by its own will, and may turn at any moment; and how fast it is turning, in degrees a second.
    bool swerves = false;
    float turn = 0.f;
    // The seconds for which it is expected to be harmless still.
    float grace = 0.f;

    // Where it gets to by flying straight on.
    Vec2 At(float seconds) const { return position + velocity * seconds; }
    // Itself after following its curve for a while.
    Blip After(float seconds) const {
        Blip later = *this;
        later.position += Rotated(velocity, turn * seconds / 2.f) * seconds;
        later.velocity = Rotated(velocity, turn * seconds);
        return later;
    }
};

// What a pilot knows of the field, in world units.
struct View {
    std::vector<Blip> dangers, targets, prizes;
    // Where enemies have just flown by. Others tend to follow.
    std::vector<Vec2> lanes;
};

}  // namespace hf::playtest
