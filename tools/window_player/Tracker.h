#pragma once

#include <deque>
#include <vector>

#include "../playtest/pilot/Field.h"
#include "Eyes.h"

namespace hf::seeing {

// Follows what the eyes see from one look to the next, so that each thing gets a speed and a heading.
class Tracker {
public:
    // `seconds` is the time of the look; `ship` where the fighter is now.
    void Update(const Sight& sight, double seconds, Vec2 ship);
    // What may kill the fighter, what it should shoot and collect, and where enemies have just flown.
    playtest::View Now() const;
    // The sighting that looks most like the fighter near `ship`, if there is one.
    const Sighting* ShipNear(Vec2 ship, float reach) const;
    // When an enemy was last seen to vanish, or when the first look was taken.
    double LastChange() const { return lastChange; }

private:
    struct Track {
        Sighting sighting;
        Vec2 velocity{};
        float turn = 0.f;
        int looks = 1;
        double seenAt = 0.0;
        // Came up by the fighter and flies up fast: its own shot.
        bool friendly = false;
    };
    std::vector<Track> tracks;
    Vec2 ship{};
    double now = 0.0, lastChange = 0.0;
    // Where fast enemies were, and when.
    std::deque<std::pair<double, Vec2>> lanes;
};

}  // namespace hf::seeing
