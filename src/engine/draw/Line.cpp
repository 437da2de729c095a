/*
 * Lays a ribbon along the points, spacing the picture by distance travelled, not by point count.
 */
#include "engine/draw/Line.h"

#include "engine/draw/Tiling.h"
#include "engine/scene/Object.h"

namespace hf {

void Line::Draw(Painter& painter) {
    std::vector<RibbonPoint> ribbon;
    float length = 0.f;
    for (Vec2 point : points) {
        if (!ribbon.empty()) length += glm::distance(ribbon.back().position, point);
        ribbon.push_back({point, width, color, length});
    }
    // Also leaves with one point or all coincident, as the length divides below.
    if (length <= 0.f) return;
    // Until here `u` is a distance: halfway along, tiling 2 and offset 0 give 1.
    for (RibbonPoint& point : ribbon) point.u = offset + tiling * point.u / length;
    DrawRibbon(painter, picture, ribbon, worldSpace ? Transform{} : object.World(), blend);
}

}  // namespace hf
