#pragma once

#include <deque>
#include <optional>

#include "formations/Flight.h"

namespace hf {

// The flights of one wave, as a formation's table writes them down.
class Entry {
public:
    // How long the wave's flights take beyond their base time.
    float TIME = 0.f;
    // The screen-ratio factor, by which every point of a flight is multiplied.
    float tyle = 1.f;
    // By group: how many units were spawned, and where the anchor stands in the world.
    std::vector<int> counts;
    Points anchors;
    std::deque<Flight> flights;

    int Count(int group) const { return group < std::ssize(counts) ? counts[std::size_t(group)] : 0; }
    Squad Group(int group) const { return Part(group, 0, Count(group)); }
    static Squad Part(int group, int first, int count);
    // The next units of group 0.
    Squad Next(int count);

    // A value that is the same in the world on any screen.
    template <class T>
    T Unscaled(T value) const {
        return value / tyle;
    }

    Flight& Send(Squad squad, float at = 0.f);
    // Sends another squad on the mirror image of the last flight.
    Flight& Mirror(Squad squad);
    // Sends another squad on the last flight as it stands.
    Flight& Again(Squad squad);

private:
    int taken = 0;
};

// When the idle motion takes over from the entry.
struct HandOver {
    float delay1 = 0.f;
    // There is none in a wave with homing or ray guns, or in one whose units dive.
    bool notWithSpecialGuns = false;
    bool notWithDivers = false;
};

// What tells one formation from another.
struct FormationTable {
    // How many units each group gets.
    std::vector<int> groups;
    // Where all units wait for their flights, in the world.
    std::optional<Vec2> park{};
    // None for the formations that loop for the whole wave.
    std::optional<HandOver> handOver{};
    void (*flights)(Entry& entry) = nullptr;
};

// The table of a formation number, 1 to 50.
const FormationTable& TableOfFormation(int number);

}  // namespace hf
