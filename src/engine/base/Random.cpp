/*
 * Steps a 64-bit state and mixes it into 32 bits, which the ranges scale; every draw advances the
 * state, so the order of calls matters.
 */
#include "engine/base/Random.h"

namespace hf {

// SplitMix64: the same numbers on every compiler, which the standard distributions don't promise.
std::uint32_t RandomStream::Next() {
    std::uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return std::uint32_t((z ^ (z >> 31)) >> 32);
}

int RandomStream::Range(int low, int high) {
    const std::int64_t span = std::int64_t(high) - low;
    // The high half of the product lies from 0 to |span| - 1: a draw of 2^31 with span 10 gives 5.
    const auto offset = std::int64_t(Next() * std::uint64_t(std::abs(span)) >> 32);
    return int(span < 0 ? low - offset : low + offset);
}

float RandomStream::Range(float low, float high) {
    constexpr float kTop = (1 << 24) - 1;
    const float value = low + (high - low) * (float(Next() >> 8) / kTop);
    return glm::clamp(value, glm::min(low, high), glm::max(low, high));
}

Vec2 RandomStream::InsideUnitCircle() {
    // Without the root, points would crowd towards the centre.
    const float radius = std::sqrt(Range(0.f, 1.f));
    return Direction(Range(0.f, 360.f)) * radius;
}

void Random::Seed(std::uint64_t seed) {
    game = RandomStream(seed);
    looks = RandomStream(~seed);
}

}  // namespace hf
