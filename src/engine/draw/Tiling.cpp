/*
 * Draws a textured band through a row of points, one segment per pair of neighbours, each cut into
 * quads where the picture repeats. Neighbouring segments compute the same edge at their shared
 * point, so the band has no gaps at bends.
 */
#include "engine/draw/Tiling.h"

namespace hf {
namespace {

// From a point of the ribbon to its left edge, halving the angle at a bend.
Vec2 LeftEdge(std::span<const RibbonPoint> points, std::size_t i) {
    const Vec2 here = points[i].position;
    const Vec2 in = Normalized(here - points[i > 0 ? i - 1 : i].position);
    const Vec2 out = Normalized(points[std::min(i + 1, points.size() - 1)].position - here);
    // When the ribbon doubles straight back, the two directions cancel, so the incoming one is
    // used.
    const Vec2 along = Normalized(in + out) == Vec2{} ? in : Normalized(in + out);
    return Vec2{-along.y, along.x} * (points[i].width / 2.f);
}

}  // namespace

void DrawRibbon(Painter& painter, Picture picture, std::span<const RibbonPoint> points, const Transform& transform,
                Blend blend) {
    if (!picture) picture = Picture::Solid();
    // Fewer than two points draw nothing.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const RibbonPoint &from = points[i], &to = points[i + 1];
        const Vec2 fromEdge = LeftEdge(points, i), toEdge = LeftEdge(points, i + 1);
        const auto corner = [&](float share, float u, float v) {
            // v 0 is the right edge and v 1 the left.
            const Vec2 edge = Lerp(fromEdge, toEdge, share) * (2.f * v - 1.f);
            return Painter::Corner{transform.Point(Lerp(from.position, to.position, share) + edge),
                                   {u, v},
                                   Lerp(from.color, to.color, share)};
        };
        // From u 0.5 to 2 there are two quads, meeting a third of the way along. A segment with
        // equal u at both ends draws none.
        ForEachTile(from.u, to.u, [&](const Tile& tile) {
            painter.DrawQuad(picture,
                             {corner(tile.begin, tile.uBegin, 0.f), corner(tile.end, tile.uEnd, 0.f),
                              corner(tile.end, tile.uEnd, 1.f), corner(tile.begin, tile.uBegin, 1.f)},
                             blend);
        });
    }
}

}  // namespace hf
