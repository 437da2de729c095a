#pragma once

#include "engine/base/Math.h"

namespace hf {

class Line;

// Lays a beam's line from one end to the other. Its picture moves on by `scroll` pictures each second of game time,
// and repeats `scale` times in a hundred units.
void LayBeam(Line& line, Vec2 from, Vec2 to, float scroll, float scale);

}  // namespace hf
