/*
 * Covers a rectangle with repeats of a picture, drawing one part for each tile that the shifted
 * area touches.
 */
#include "engine/draw/ScrollingPicture.h"

#include "engine/draw/Tiling.h"
#include "engine/scene/Object.h"

namespace hf {

void ScrollingPicture::Draw(Painter& painter) {
    // Only the fraction of the shift shows: 2.25 becomes 0.25, and -0.25 becomes 0.75.
    const Vec2 from = glm::fract(offset), to = from + tiling;
    ForEachTile(from.y, to.y, [&](const Tile& row) {
        ForEachTile(from.x, to.x, [&](const Tile& column) {
            const Rect uv{{column.uBegin, row.uBegin}, {column.uEnd, row.uEnd}};
            const Rect area{(Vec2{column.begin, row.begin} - 0.5f) * size, (Vec2{column.end, row.end} - 0.5f) * size};
            painter.DrawPart(picture, uv, object.World(), area, color, blend);
        });
    });
}

}  // namespace hf
