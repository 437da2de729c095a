/*
 * Casts a beam ahead of its object on every frame, draws the line up to the beam's end and hands
 * what was hit to an attack. SetStatePower chooses between a beam that stops at the first hit and
 * one that passes through all of them. OnUpdate takes the front hit as the nearest, so Cast has to
 * keep that order.
 */
#include "session/guns/spare/WexBeam.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/draw/Line.h"
#include "engine/draw/Particles.h"

namespace hf {

void WexBeam::Init(int dmg, float fireRate) {
    damage = dmg;
    InitfireRate = fireRate;
    Reset();
}

void WexBeam::Reset() {
    initialBeamOffset = Random::looks.Range(0.f, 5.f);
    maxBeamLength = MaxBeamLength;
}

void WexBeam::SetStatePower(bool pow) {
    IsThrough = pow;
    // Multiplies the clock in OnUpdate, so the pattern runs three times as fast in power mode.
    UVTime = pow ? -3.f : -1.f;
    object.Get<Line>().width = pow ? 2.f : 0.8f;
    if (Particles* muzzle = rayMuzzle ? rayMuzzle->Find<Particles>() : nullptr)
        muzzle->size = pow ? Particles::Span{2.f, 2.2f} : Particles::Span{0.8f, 1.5f};
}

std::vector<Hit> WexBeam::Cast() const {
    const Vec2 from = object.Position(), ahead = object.Up();
    if (!UseRaycastBox) return Contacts::LineCastAll(from, from + ahead * maxBeamLength, layerMask);

    // Covers the path of a box moved along the beam. With a half height of 0.5 and a length of 10
    // it is 11 long, from 0.5 behind the start to 0.5 past the end.
    const Vec2 swept = 2.f * halfExtents + Vec2{0.f, maxBeamLength};
    std::vector<Hit> hits;
    for (Collider* found :
         Contacts::OverlapBox(from + ahead * maxBeamLength / 2.f, swept, object.Rotation(), layerMask)) {
        // Takes the collider as a circle: a centre 5 ahead with radius 1 is hit at 4. One that
        // already overlaps the start counts as 0, not as behind it.
        const float distance = std::max(0.f, glm::dot(found->WorldCentre() - from, ahead) - found->WorldRadius());
        hits.push_back({found, from + ahead * distance, -ahead, distance});
    }
    // The overlap hits are not relied on to come sorted by distance.
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

void WexBeam::OnUpdate() {
    const std::vector<Hit> hits = Cast();
    const float length = IsThrough || hits.empty() ? maxBeamLength : hits.front().distance;
    const Vec2 end = object.Position() + object.Up() * length;

    Line& line = object.Get<Line>();
    line.points = {object.Position(), end};
    line.tiling = length * beamScale / 10.f;
    if (AnimateUV) line.offset = Time::Now() * UVTime + initialBeamOffset;
    if (rayImpact) rayImpact->SetPosition(end);
    if (rayMuzzle) rayMuzzle->SetPosition(object.Position());

    if (hits.empty()) return;
    IsThrough ? MultipleAttack(hits) : SimpleAttack(hits.front());
}

}  // namespace hf
