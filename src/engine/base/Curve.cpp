/*
 * Joins neighbouring keys with a cubic whose tangents come from the slopes on both sides of each
 * key.
 */
#include "engine/base/Curve.h"

#include <algorithm>

namespace hf {

float Curve::Evaluate(float x) const {
    if (keys.empty()) return 0.f;
    if (x <= keys.front().x) return keys.front().y;
    if (x >= keys.back().x) return keys.back().y;

    // The first key to the right of `x`. With `x` strictly between the ends it is at least 1 and
    // at most size - 1, so both neighbours exist.
    const auto next = std::size_t(std::ranges::upper_bound(keys, x, {}, [](Vec2 key) { return key.x; }) - keys.begin());
    const auto slopeFrom = [&](std::size_t i) { return (keys[i + 1].y - keys[i].y) / (keys[i + 1].x - keys[i].x); };
    // The harmonic mean of the neighbouring slopes keeps the curve from overshooting its keys.
    const auto tangent = [&](std::size_t i) {
        const float before = slopeFrom(i == 0 ? 0 : i - 1);
        const float after = slopeFrom(std::min(i, keys.size() - 2));
        // Slopes 1 and 3 give 1.5; a peak, a dip or a flat side gives 0.
        return before * after > 0.f ? 2.f * before * after / (before + after) : 0.f;
    };
    const Vec2 a = keys[next - 1];
    const Vec2 b = keys[next];
    const float t = (x - a.x) / (b.x - a.x);
    const float bend = t * (1.f - t) * ((1.f - t) * tangent(next - 1) - t * tangent(next)) * (b.x - a.x);
    return Lerp(a.y, b.y, t * t * (3.f - 2.f * t)) + bend;
}

}  // namespace hf
