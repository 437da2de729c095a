/*
 * Places a collider's circle or box in world coordinates and leaves the exact overlap and cast
 * tests to Box2D, with transforms that do nothing because the shapes are already in place.
 */
#include "engine/contacts/Shape.h"

#include "engine/scene/Object.h"

namespace hf {
namespace {

const b2Transform kInPlace(b2Vec2(0.f, 0.f), b2Rot(0.f));

}  // namespace

Shape Shape::Of(const Collider& collider) {
    const Transform& world = collider.object.World();
    const Vec2 scale{glm::length(world.x), glm::length(world.y)};
    const Vec2 centre = world.Point(collider.offset);
    // Box2D has no ellipse, so the larger scale wins: radius 1 scaled by 2 and 3 becomes 3.
    if (!collider.IsBox()) return {centre, collider.radius * glm::max(scale.x, scale.y)};
    const Vec2 half = collider.size * scale * 0.5f;
    return {centre, glm::length(half), true, half, AngleOf(world.x)};
}

bool Shape::OverlapsExactly(const Shape& other) const {
    return WithBox2d([&](const b2Shape& a) {
        return other.WithBox2d([&](const b2Shape& b) { return b2TestOverlap(&a, 0, &b, 0, kInPlace, kInPlace); });
    });
}

bool Shape::Cast(Vec2 from, Vec2 to, Hit& hit) const {
    return WithBox2d([&](const b2Shape& shape) {
        // This is the answer for a line that starts inside, which Box2D's ray cast reports as a
        // miss: fraction 0 puts the hit at `from`, its normal facing back along the line.
        b2RayCastOutput output{ToBox2d(Normalized(from - to)), 0.f};
        const b2RayCastInput input{ToBox2d(from), ToBox2d(to), 1.f};
        if (!shape.TestPoint(kInPlace, input.p1) && !shape.RayCast(&output, input, kInPlace, 0)) return false;
        hit.point = from + (to - from) * output.fraction;
        hit.normal = FromBox2d(output.normal);
        hit.distance = glm::distance(from, hit.point);
        return true;
    });
}

}  // namespace hf
