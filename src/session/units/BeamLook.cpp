#include "session/units/BeamLook.h"

#include <cmath>

#include "engine/base/Time.h"
#include "engine/draw/Line.h"

namespace hf {

void LayBeam(Line& line, Vec2 from, Vec2 to, float scroll, float scale) {
    line.points = {from, to};
    // The picture repeats, so only the fraction of the shift shows; it keeps its precision late in a long game.
    line.offset = std::fmod(Time::Now() * scroll, 1.f);
    line.tiling = glm::distance(from, to) * scale / 100.f;
}

}  // namespace hf
