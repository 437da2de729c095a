#include "engine/draw/Fan.h"

#include <algorithm>
#include <cmath>

namespace hf {
namespace {

using Point = glm::dvec2;

double Cross(const Point& a, const Point& b) { return a.x * b.y - a.y * b.x; }

// The polygon cut to the half-plane where `side(point)` is at least 0, `side` being affine.
template <typename Side>
std::vector<Point> CutTo(const std::vector<Point>& polygon, Side side) {
    std::vector<Point> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point& from = polygon[i];
        const Point& to = polygon[(i + 1) % polygon.size()];
        const double a = side(from), b = side(to);
        if (a >= 0.0) kept.push_back(from);
        if ((a >= 0.0) != (b >= 0.0)) kept.push_back(from + (to - from) * (a / (a - b)));
    }
    return kept;
}

// The polygon cut to the rectangle.
std::vector<Point> CutTo(std::vector<Point> polygon, const Point& low, const Point& high) {
    polygon = CutTo(polygon, [&](const Point& p) { return p.x - low.x; });
    polygon = CutTo(polygon, [&](const Point& p) { return high.x - p.x; });
    polygon = CutTo(polygon, [&](const Point& p) { return p.y - low.y; });
    return CutTo(polygon, [&](const Point& p) { return high.y - p.y; });
}

double Area(const std::vector<Point>& polygon) {
    double twice = 0.0;
    for (std::size_t i = 0; i < polygon.size(); ++i) twice += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return std::abs(twice) / 2.0;
}

}  // namespace

double AreaWithin(const std::array<Vec2, 4>& corners, const Rect& within) {
    // Where nothing of it is cut away, as of most, without cutting.
    if (std::ranges::all_of(corners, [&](Vec2 corner) { return within.Contains(corner); })) {
        const auto twice = [&](std::size_t a, std::size_t b, std::size_t c) {
            return std::abs(Cross(Point(corners[b] - corners[a]), Point(corners[c] - corners[a])));
        };
        return (twice(0, 1, 2) + twice(0, 2, 3)) / 2.0;
    }
    const Point low(within.min), high(within.max);
    const auto triangle = [&](std::size_t a, std::size_t b, std::size_t c) {
        return Area(CutTo({Point(corners[a]), Point(corners[b]), Point(corners[c])}, low, high));
    };
    return triangle(0, 1, 2) + triangle(0, 2, 3);
}

FanShape MakeFan(const std::vector<std::uint16_t>& reach, int start, int width, int height, int merge,
                 const Rect& within) {
    FanShape fan;
    if (reach.size() != std::size_t(kFanSectors) || merge <= 0 || kFanSectors % merge != 0) return fan;
    const double w = width, h = height;
    const Point centre{w / 2.0, h / 2.0};
    const Point low = Point(within.min) - centre, high = Point(within.max) - centre;
    if (low.x >= 0.0 || low.y >= 0.0 || high.x <= 0.0 || high.y <= 0.0) return fan;
    const int count = kFanSectors / merge;
    const auto angle = [&](int boundary) { return FanAngle(boundary * merge, start); };
    const auto direction = [&](int boundary) {
        const double turn = angle(boundary);
        return Point{std::cos(turn), std::sin(turn)};
    };

    // Each sector's triangle holds its arc: its far corners lie beyond the reach by the cosine of half its angle.
    std::vector<double> out(std::size_t(count), 0.0);
    for (int sector = 0; sector < count; ++sector) {
        const auto first = reach.begin() + sector * merge;
        const double most = *std::max_element(first, first + merge);
        if (most > 0.0) out[std::size_t(sector)] = most / std::cos((angle(sector + 1) - angle(sector)) / 2.0);
    }
    const auto shown = [&](int sector) { return out[std::size_t((sector + count) % count)] > 0.0; };
    // How far a boundary's ray goes before it leaves the rectangle.
    const auto toEdge = [&](const Point& towards) {
        const double x = towards.x > 0.0 ? high.x / towards.x : towards.x < 0.0 ? low.x / towards.x : INFINITY;
        const double y = towards.y > 0.0 ? high.y / towards.y : towards.y < 0.0 ? low.y / towards.y : INFINITY;
        return std::min(x, y);
    };
    // Each sector's corners on its two boundaries, worked out once, as the sector beside it may need them too.
    std::vector<Point> starts(static_cast<std::size_t>(count)), ends(static_cast<std::size_t>(count));
    for (int sector = 0; sector < count; ++sector) {
        const double far = out[std::size_t(sector)];
        const Point from = direction(sector), to = direction(sector + 1);
        starts[std::size_t(sector)] = from * std::min(far, toEdge(from));
        ends[std::size_t(sector)] = to * std::min(far, toEdge(to));
    }

    std::vector<Point> outline;
    for (int sector = 0; sector < count; ++sector) {
        if (!shown(sector)) continue;
        const auto at = std::size_t(sector);
        const Point from = direction(sector), to = direction(sector + 1);
        // The sector's triangle cut to the rectangle: its corners strictly between the two boundaries.
        const std::vector<Point> cut = CutTo({{0.0, 0.0}, from * out[at], to * out[at]}, low, high);
        // Where a sector beside it reaches less far along the boundary that they share, the corner at which that one
        // ends is one of this one's too, so that the two meet corner to corner and no pixel along it is filled twice
        // or missed.
        const Point& before = ends[std::size_t((sector + count - 1) % count)];
        const Point& after = starts[std::size_t((sector + 1) % count)];
        const bool meetsBefore = shown(sector - 1) && glm::length(before) < glm::length(starts[at]);
        const bool meetsAfter = shown(sector + 1) && glm::length(after) < glm::length(ends[at]);
        outline.assign({{0.0, 0.0}});
        if (meetsBefore) outline.push_back(before);
        outline.push_back(starts[at]);
        for (const Point& p : cut) {
            constexpr double kOnBoundary = 1e-6;
            const double length = std::max(1.0, glm::length(p));
            if (Cross(from, p) > kOnBoundary * length && Cross(p, to) > kOnBoundary * length) outline.push_back(p);
        }
        outline.push_back(ends[at]);
        if (meetsAfter) outline.push_back(after);
        // Triangles from a corner that lies on both of the edges that meet there, so that each edge of the outline
        // is an edge of a triangle: the sector's corner where a shorter one beside it ends, or else its centre.
        const std::size_t apex = meetsBefore ? 1 : meetsAfter ? outline.size() - 1 : 0;
        const std::size_t corners = outline.size();
        const auto around = [&](std::size_t step) { return outline[(apex + step) % corners]; };
        for (std::size_t step = 1; step + 1 < corners; step += 2) {
            const Point& a = around(step);
            const Point& b = around(step + 1);
            const Point& c = step + 2 < corners ? around(step + 2) : b;
            const Point& tip = outline[apex];
            fan.quads.push_back({Vec2(centre + tip), Vec2(centre + a), Vec2(centre + b), Vec2(centre + c)});
            fan.area += float((Cross(a - tip, b - tip) + Cross(b - tip, c - tip)) / 2.0);
            if (step + 2 < corners) fan.seams += float(glm::length(b - tip));
            if (step + 3 < corners) fan.seams += float(glm::length(c - tip));
        }
        if (shown(sector - 1)) fan.seams += float(std::min(glm::length(before), glm::length(starts[at])));
    }
    return fan;
}

}  // namespace hf
