#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace hf {

enum class PathShape { Lines, Curve };  // A curve is Catmull-Rom.

// A way through points, measured by arc length.
class Path {
public:
    // A closed path goes on from its last point back to its first.
    Path(std::vector<Vec2> points, PathShape shape, bool closed = false);

    // The point a share of the length along.
    Vec2 At(float share) const;
    float Length() const { return lengths.back(); }

private:
    Vec2 OnSegment(float parameter) const;
    Vec2 Point(int index) const;

    std::vector<Vec2> points;
    PathShape shape;
    bool closed;
    int samplesPerSegment;
    std::vector<float> lengths;  // Up to each sample.
};

}  // namespace hf
