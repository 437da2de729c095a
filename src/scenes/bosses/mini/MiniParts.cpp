/*
 * Builds parts that mini-boss builders share: a gun fed from a boss's data, a mount for the health
 * bar, and a laser made of two lines.
 */
#include "scenes/bosses/mini/MiniParts.h"

#include "bosses/mini/Steady.h"
#include "engine/draw/Line.h"
#include "scenes/DrawOrder.h"
#include "scenes/bosses/PatternGuns.h"

namespace hf {

ShotController& AddGun(Object& parent, const Data& shots, bool loop) {
    return AddPatternGun(parent, "Gun", shots.As<std::vector<Shot>>(), loop);
}

// The unit must already have a child named "HealthBar", since the search result is used straight
// away.
void KeepBarUpright(const Done_DestroyByContact& unit) {
    Object& mount = unit.object.AddChild("BarMount");
    mount.Add<Steady>();
    unit.object.FindChild("HealthBar")->SetParent(&mount, false);
}

Beam AddBeam(Object& parent, Picture picture, float width) {
    Object& holder = parent.AddChild("Beam");
    const auto addLine = [&](Picture look, float lineWidth) -> Line& {
        auto& line = holder.Add<Line>();
        line.order = kEnemyShotOrder - 1;
        line.picture = look;
        line.width = lineWidth;
        return line;
    };
    // The thin warning line is added first and the firing line second, as a braced list runs its
    // calls from left to right. Both sit on the same holder.
    return {addLine("boss_beams/warning", 0.12f), addLine(picture, width)};
}

}  // namespace hf
