/*
 * Draws a laser's warning or its beam by setting the points of two optional lines, and kills a
 * fighter that the beam crosses. The hit is tested only during a call to Burn, so a burning beam
 * needs that call in each frame, and its picture stays until Clear runs.
 */
#include "bosses/mini/Beam.h"

#include "bosses/mini/Moves.h"
#include "engine/base/Time.h"
#include "engine/contacts/Contacts.h"
#include "engine/draw/Line.h"
#include "session/Layers.h"
#include "session/units/BeamLook.h"
#include "session/units/FighterDeath.h"

namespace hf {
namespace {

constexpr float kBeamReach = 10.f;

}  // namespace

void Beam::Warn(Vec2 from, Vec2 to) const {
    Clear();
    if (warning) warning->points = {from, to};
}

void Beam::Burn(Vec2 from, Vec2 to, float scroll) const {
    Clear();
    if (line) LayBeam(*line, from, to, scroll * SetTextureOffset, Time::Now() * SetTextureScale);
    if (const Hit hit = Contacts::LineCast(from, to, MaskOf(kPlayerLayer))) KillFighter(*hit.collider);
}

void Beam::Clear() const {
    if (warning) warning->points.clear();
    if (line) line->points.clear();
}

// From a muzzle at (0, 2) with the fighter at (1, 0), the point is (2, -2).
Vec2 AimPointBeyondFighter(Vec2 muzzle) { return muzzle + 2.f * (FighterPosition() - muzzle); }

Vec2 BeamEnd(Vec2 aimPoint) { return kBeamReach * Normalized(aimPoint); }

}  // namespace hf
