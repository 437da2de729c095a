#pragma once

#include <cmath>
#include <span>

#include "engine/draw/Painter.h"

namespace hf {

// A stretch over which a repeating picture does not start again. A picture in an atlas cannot wrap by itself.
struct Tile {
    float begin, end;    // Shares of the whole stretch.
    float uBegin, uEnd;  // Shares of the picture.
};

// Cuts the stretch from `from` to `to`, counted in pictures, wherever the picture starts again.
template <class Visit>
void ForEachTile(float from, float to, Visit visit) {
    constexpr float kMostTiles = 1024.f;
    const float low = std::min(from, to), high = std::max(from, to), first = std::floor(low);
    if (!(high > low) || high - low > kMostTiles) return;
    for (int i = 0, count = int(std::ceil(high) - first); i < count; ++i) {
        const float start = first + float(i);
        const float begin = std::max(low, start), end = std::min(high, start + 1.f);
        visit(Tile{(begin - from) / (to - from), (end - from) / (to - from), begin - start, end - start});
    }
}

struct RibbonPoint {
    Vec2 position;
    float width;
    Color color;
    float u;  // How far along the picture it is, in pictures.
};

// Draws a band through the points, which `transform` takes to the world. Without a picture it is plain colour.
void DrawRibbon(Painter& painter, Picture picture, std::span<const RibbonPoint> points, const Transform& transform,
                Blend blend);

}  // namespace hf
