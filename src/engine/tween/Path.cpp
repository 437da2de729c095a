/*
 * Turns a share of a path's length into a point on it. The constructor samples the path once and
 * stores the running length at each sample; `At` searches that table and hands the place found to
 * `OnSegment`, which needs the neighbours that `Point` supplies.
 */
#include "engine/tween/Path.h"

#include <algorithm>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace hf {

Path::Path(std::vector<Vec2> waypoints, PathShape shape, bool closed)
    : points(std::move(waypoints)),
      shape(shape),
      closed(closed),
      samplesPerSegment(shape == PathShape::Curve ? 10 : 1) {
    // `Point` and `At` rely on at least one point being there.
    if (points.empty()) points.emplace_back();
    if (closed && points.back() != points.front()) points.push_back(points.front());

    lengths.push_back(0.f);
    Vec2 previous = points.front();
    for (int sample = 1; sample <= int(points.size() - 1) * samplesPerSegment; ++sample) {
        const Vec2 point = OnSegment(float(sample) / float(samplesPerSegment));
        lengths.push_back(lengths.back() + glm::distance(previous, point));
        previous = point;
    }
}

// Beyond its ends a closed path wraps, and an open one goes straight on.
Vec2 Path::Point(int index) const {
    const auto last = points.size() - 1;
    if (index < 0) return closed ? points[last - 1] : 2.f * points[0] - points[1];
    if (std::size_t(index) > last) return closed ? points[1] : 2.f * points[last] - points[last - 1];
    return points[std::size_t(index)];
}

Vec2 Path::OnSegment(float parameter) const {
    // The end of the path belongs to the last segment, with t = 1, and not to one beyond it.
    const int i = std::min(int(parameter), int(points.size()) - 2);
    const float t = parameter - float(i);
    if (shape == PathShape::Lines) return Lerp(Point(i), Point(i + 1), t);
    return glm::catmullRom(Point(i - 1), Point(i), Point(i + 1), Point(i + 2), t);
}

Vec2 Path::At(float share) const {
    const float distance = Clamp01(share) * Length();
    const auto after = std::ranges::upper_bound(lengths, distance);
    if (after == lengths.end()) return points.back();
    const auto before = after - 1;
    // For lines of length 3 and 4, share 0.5 is distance 3.5 and sample 1 + 0.5 / 4 = 1.125. The
    // divisor is above zero, as `upper_bound` skips equal lengths.
    const float sample = float(before - lengths.begin()) + (distance - *before) / (*after - *before);
    return OnSegment(sample / float(samplesPerSegment));
}

}  // namespace hf
