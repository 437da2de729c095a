#pragma once

#include <box2d/box2d.h>

#include "engine/contacts/Contacts.h"

namespace hf {

inline b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }

// A circle or a box in world coordinates. Only `contacts/` includes this header.
struct Shape {
    Vec2 centre{};
    float radius = 0.f;  // Of the circle around it.
    bool isBox = false;
    Vec2 halfSize{};
    float degrees = 0.f;

    static Shape Of(const Collider& collider);

    bool Overlaps(const Shape& other) const {
        const Vec2 gap = centre - other.centre;
        const float reach = radius + other.radius;
        return gap.x * gap.x + gap.y * gap.y <= reach * reach && (!(isBox || other.isBox) || OverlapsExactly(other));
    }

    // Fills in where the line enters the shape; false for a miss.
    bool Cast(Vec2 from, Vec2 to, Hit& hit) const;

    // Calls `use` with this shape as Box2D's, and returns its answer.
    template <class F>
    auto WithBox2d(F use) const {
        if (isBox) {
            b2PolygonShape box;
            box.SetAsBox(b2Max(halfSize.x, b2_linearSlop), b2Max(halfSize.y, b2_linearSlop), ToBox2d(centre),
                         Radians(degrees));
            return use(box);
        }
        b2CircleShape circle;
        circle.m_p = ToBox2d(centre);
        circle.m_radius = radius;
        return use(circle);
    }

private:
    bool OverlapsExactly(const Shape& other) const;
};

}  // namespace hf
