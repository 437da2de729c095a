/*
 * Turns impulses into velocity and keeps the list of enabled bodies, whose gravity and drag are
 * applied here on each step, while those with a live solid collider get their new position from
 * `MoveSolids` instead.
 */
#include "engine/contacts/Body.h"

#include "engine/contacts/Physics.h"
#include "engine/scene/Object.h"

namespace hf {
namespace {

std::vector<Body*> bodies;

}  // namespace

void Body::AddImpulse(Vec2 impulse) {
    Wake();
    velocity += impulse / mass;
}

void Body::AddLocalImpulse(Vec2 impulse) { AddImpulse(Rotated(impulse, object.Rotation())); }

void Body::AddSpinImpulse(float impulse) {
    Wake();
    angularVelocity += Degrees(impulse / inertia);
}

void Body::Sleep() {
    asleep = true;
    velocity = {};
    angularVelocity = 0.f;
}

void Body::OnEnable() { bodies.push_back(this); }

void Body::OnDisable() {
    std::erase(bodies, this);
    // This clears the motion but leaves the body awake, so that it starts from rest when enabled
    // again.
    Sleep();
    Wake();
}

void Physics::MoveFreeBodies(float seconds) {
    for (Body* body : bodies) {
        if (body->IsAsleep()) continue;
        body->velocity.y += Body::kGravity * body->gravityScale * seconds;
        // Dividing slows a body without reversing it: a drag of 60 over 1/60 s halves the
        // velocity.
        body->velocity /= 1.f + body->drag * seconds;
        const auto* collider = body->object.Find<Collider>();
        if (collider && collider->solid && collider->IsLive()) continue;
        body->object.Translate(body->velocity * seconds);
        body->object.Rotate(body->angularVelocity * seconds);
    }
}

}  // namespace hf
