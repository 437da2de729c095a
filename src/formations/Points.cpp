/*
 * Makes and reshapes lists of points and numbers. The functions keep no state and return new
 * lists, so a caller's own list stays as it was.
 */
#include "formations/Points.h"

#include <algorithm>

namespace hf {

// `Steps(-1, 1, 3)` gives -1, 0, 1. A count of 0 or less gives an empty list.
std::vector<float> Steps(float first, float step, int count) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i) values.push_back(first + step * float(i));
    return values;
}

Points Column(float x, const std::vector<float>& rows) {
    Points points;
    for (const float y : rows) points.emplace_back(x, y);
    return points;
}

Points Ring(int count, float radius, float firstAngle, Vec2 centre) {
    Points points;
    for (int i = 0; i < count; ++i) {
        // The first angle comes in radians and is turned into degrees to match the step. Four
        // points lie 90 degrees apart, and the first is not repeated at the end. With a count of 0
        // the division is never reached.
        points.push_back(centre + radius * Direction(Degrees(firstAngle) + 360.f * float(i) / float(count)));
    }
    return points;
}

std::vector<Points> HoneycombShells(int quantity, float spacing, Vec2 centre) {
    // The third shell's points lie this far to either side of the inner ones, at the square root of 7.
    constexpr float kTurn = kPi / 6.f - 0.1901256f, kReach = 2.6457512f;
    const Points before = Ring(quantity, kReach * spacing, -kTurn, centre);
    const Points after = Ring(quantity, kReach * spacing, kTurn, centre);
    Points outer;
    // The two rings are interleaved so that the points run round in order: for a quantity of 6, at
    // about -19, 19, 41 and 79 degrees, and so on.
    for (std::size_t i = 0; i < before.size(); ++i) outer.insert(outer.end(), {before[i], after[i]});
    return {Ring(quantity, spacing, 0.f, centre), Ring(quantity, 2.f * spacing, 0.f, centre), outer};
}

Points Joined(std::initializer_list<Points> parts) {
    Points points;
    for (const Points& part : parts) points.insert(points.end(), part.begin(), part.end());
    return points;
}

Points Mapped(Points points, Vec2 factor, Vec2 offset) {
    for (Vec2& point : points) point = point * factor + offset;
    return points;
}

// `Sort` must lie between 0 and the size of the list. The starting point is not added again at the
// end, so a round trip needs a closed path.
Points Way2(int Sort, Points input) {
    std::ranges::rotate(input, input.begin() + Sort);
    return input;
}

}  // namespace hf
