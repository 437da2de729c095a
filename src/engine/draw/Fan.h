#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/base/Math.h"

namespace hf {

// A fan is what of a picture can show, as sectors around its centre: the baker measures how far from the centre what
// filtering can make visible reaches within each, and the painter draws those sectors as triangles in place of the
// whole quad, as a round glow or a star of rays covers far less than the square around it. The sectors are alike,
// turned from the right by the picture's own start, in eighths of one, so that they can meet the rays of a star.
inline constexpr int kFanSectors = 48, kFanStarts = 8;
// How many sectors a fan may join as one: the divisors of `kFanSectors` from which the painter picks the cheapest.
inline constexpr std::array kFanMerges{1, 2, 3, 4, 6, 12};

// The angle, counter-clockwise from the right with y up, of the boundary `boundary` (0 to `kFanSectors`) between
// sectors, for a start of `start` eighths of a sector.
inline double FanAngle(int boundary, int start) {
    return (double(boundary) + double(start) / kFanStarts) * 2.0 * std::numbers::pi / kFanSectors;
}

// The sector in which an angle lies.
inline int FanSector(double angle, int start) {
    const double turn = 2.0 * std::numbers::pi;
    const double from = std::fmod(angle - FanAngle(0, start), turn);
    const int sector = int((from < 0.0 ? from + turn : from) / turn * kFanSectors);
    return std::clamp(sector, 0, kFanSectors - 1);
}

// Triangles in a picture's pixels, y up from its bottom left, each drawn as a quad whose last two corners may
// coincide.
struct FanShape {
    std::vector<std::array<Vec2, 4>> quads;
    float area = 0.f;   // In pixels of the picture.
    float seams = 0.f;  // The length of the edges that two triangles share.
};

// The fan of a picture of `width` by `height` pixels, `reach` in pixels for each of its sectors from `start` (none
// reaching 0), with `merge` sectors (a divisor of `kFanSectors`) as one, cut to `within`, a rectangle around the
// centre.
FanShape MakeFan(const std::vector<std::uint16_t>& reach, int start, int width, int height, int merge,
                 const Rect& within);

// How much of `within` the two triangles of a quad, its corners 0, 1, 2 and 0, 2, 3, cover.
double AreaWithin(const std::array<Vec2, 4>& corners, const Rect& within);

}  // namespace hf
