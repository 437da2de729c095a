#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace hf {

class Line;

// A laser of a boss: a thin line that warns, and then the beam that kills.
struct Beam {
    // Either may be absent: a beam that is not drawn still kills.
    Ref<Line> warning, line;
    // How fast the beam's picture scrolls, in pictures a second, and how often it repeats in a hundred units for each
    // second that the game has run.
    float SetTextureOffset = -3.f, SetTextureScale = 1.f;

    // Shows the warning alone.
    void Warn(Vec2 from, Vec2 to) const;
    // Shows the beam alone for this frame, its picture scrolling `scroll` times as fast, and kills the fighter that it
    // crosses.
    void Burn(Vec2 from, Vec2 to, float scroll = 1.f) const;
    void Clear() const;
};

// The big beams scroll this many times as fast as the others.
inline constexpr float kBigBeamScroll = 6.f;

// The point as far beyond the fighter as the fighter is from a muzzle.
Vec2 AimPointBeyondFighter(Vec2 muzzle);
// Where a beam to an aim point ends: ten units from the world's origin, in that point's direction.
Vec2 BeamEnd(Vec2 aimPoint);

}  // namespace hf
