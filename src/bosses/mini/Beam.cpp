#include "bosses/mini/Beam.h"

#include "bosses/mini/Moves.h"
#include "engine/contacts/Contacts.h"
#include "engine/draw/Line.h"
#include "session/Layers.h"
#include "session/units/FighterDeath.h"

namespace hf {
namespace {

constexpr float kBeamReach = 10.f;

}  // namespace

void Beam::Warn(Vec2 from, Vec2 to) const {
    Clear();
    if (warning) warning->points = {from, to};
}

void Beam::Burn(Vec2 from, Vec2 to) const {
    Clear();
    if (line) {
        line->points = {from, to};
        line->offset = std::fmod(Time::Now() * SetTextureOffset, 1.f);
        line->tiling = glm::distance(from, to) * SetTextureScale / 100.f;
    }
    if (const Hit hit = Contacts::LineCast(from, to, MaskOf(kPlayerLayer))) KillFighter(*hit.collider);
}

void Beam::Clear() const {
    if (warning) warning->points.clear();
    if (line) line->points.clear();
}

Vec2 AimPointBeyondFighter(Vec2 muzzle) { return muzzle + 2.f * (FighterPosition() - muzzle); }

Vec2 BeamEnd(Vec2 aimPoint) { return kBeamReach * Normalized(aimPoint); }

}  // namespace hf
