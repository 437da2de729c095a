#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace hf {

// A repeatable stream of uniform random numbers.
class RandomStream {
public:
    constexpr explicit RandomStream(std::uint64_t seed = 1) : state(seed) {}

    // An integer from `low` up to but excluding `high`; `low` when they are equal. The ends may be swapped.
    int Range(int low, int high);
    // A real between the two ends, both included. The ends may be swapped.
    float Range(float low, float high);
    Vec2 InsideUnitCircle();
    std::uint64_t State() const { return state; }

private:
    std::uint32_t Next();
    std::uint64_t state;
};

namespace Random {

// Everything that decides what happens draws from here.
inline RandomStream game;
// What only changes the picture draws from here, so that drawing or not drawing gives the same run.
inline RandomStream looks;

void Seed(std::uint64_t seed);
inline int Range(int low, int high) { return game.Range(low, high); }
inline float Range(float low, float high) { return game.Range(low, high); }

}  // namespace Random
}  // namespace hf
