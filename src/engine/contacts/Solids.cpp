/*
 * Moves the solid colliders through a Box2D world that lasts from step to step, so that Box2D can
 * tell when contacts begin and end. Each step first matches the world's bodies to the solids
 * given, then copies positions and velocities in, lets Box2D solve, and copies results out to the
 * awake bodies. Contacts are only noted while Box2D runs; the hooks are called at the very end,
 * when objects already stand at their new places.
 */
#include <algorithm>
#include <memory>

#include "engine/contacts/Body.h"
#include "engine/contacts/Physics.h"
#include "engine/contacts/Shape.h"
#include "engine/scene/Object.h"

namespace hf {
namespace {

// The Box2D world of the solid colliders. The objects hold the truth: each step copies their state in, and back out.
class SolidWorld : private b2ContactListener, private b2ContactFilter {
public:
    SolidWorld() {
        world.SetContactListener(this);
        world.SetContactFilter(this);
        // Box2D skips contacts between bodies that it has put to sleep, even if `CopyIn` has since
        // moved them. Sleep is decided by `Body` instead.
        world.SetAllowSleeping(false);
    }

    void Step(const std::vector<Collider*>& solids, float seconds) {
        std::erase_if(members, [&](const Member& member) {
            // The pointer alone is not enough, as a new collider may lie at the address of a
            // destroyed one; the handle tells them apart.
            const bool gone = std::ranges::find(solids, member.collider) == solids.end() || !member.handle;
            if (gone) world.DestroyBody(member.body);
            return gone;
        });
        collisions.clear();  // Removing a body ends its contacts, but that is no parting.

        for (Collider* collider : solids) {
            if (std::ranges::find(members, collider, &Member::collider) == members.end()) Join(*collider);
        }
        for (const Member& member : members) CopyIn(member);
        world.Step(seconds, 8, 3);
        for (const Member& member : members) CopyOut(member);
        // Not called from the listener, because the world is locked during its step and bodies
        // could not be made or destroyed there.
        for (const auto& [hook, a, b] : collisions) Physics::Report(hook, *a, *b);
    }

private:
    struct Member {
        Collider* collider;
        Ref<Collider> handle;
        // Null for a wall, which Box2D treats as static.
        Body* mover;
        b2Body* body;
    };
    struct Collision {
        void (Component::*hook)(Collider&);
        Collider* a;
        Collider* b;
    };

    void Join(Collider& collider) {
        Body* mover = collider.object.Find<Body>();
        b2BodyDef definition;
        definition.type = mover ? b2_dynamicBody : b2_staticBody;
        definition.position = ToBox2d(collider.object.Position());
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
        b2Body* body = world.CreateBody(&definition);

        const float rotation = collider.object.Rotation();
        Shape local = Shape::Of(collider);
        // Turns the world shape back into the body's own axes, with the object's scale kept in its
        // size. For an object at (5, 0) turned by 90 degrees, a centre at (5, 2) becomes (2, 0).
        local.centre = Rotated(local.centre - collider.object.Position(), -rotation);
        local.degrees -= rotation;
        local.WithBox2d([&](const b2Shape& shape) {
            b2FixtureDef fixture;
            fixture.shape = &shape;
            // In a bounce a body weighs as much as its area: a 2 x 3 box has mass 6, whatever
            // `Body::mass` is.
            fixture.density = 1.f;
            fixture.friction = 0.f;
            fixture.restitutionThreshold = 0.1f;
            // Box2D clones the shape here, so the temporary one may go when this call ends.
            return body->CreateFixture(&fixture);
        });
        members.push_back({&collider, collider, mover, body});
    }

    static void CopyIn(const Member& member) {
        const Object& object = member.collider->object;
        // Done on each step, so that a collider moved by other code, walls included, is solved
        // from where it now stands.
        member.body->SetTransform(ToBox2d(object.Position()), Radians(object.Rotation()));
        if (!member.mover) return;
        member.body->SetLinearVelocity(ToBox2d(member.mover->velocity));
        member.body->SetAngularVelocity(Radians(member.mover->angularVelocity));
    }

    static void CopyOut(const Member& member) {
        // A sleeping body keeps its place even if Box2D pushed it; the next `CopyIn` puts its
        // Box2D body back.
        if (!member.mover || member.mover->IsAsleep()) return;
        member.collider->object.SetPosition(FromBox2d(member.body->GetPosition()));
        member.collider->object.SetRotation(Degrees(member.body->GetAngle()));
        member.mover->velocity = FromBox2d(member.body->GetLinearVelocity());
    }

    static Collider* ColliderOf(b2Fixture* fixture) {
        return reinterpret_cast<Collider*>(fixture->GetBody()->GetUserData().pointer);
    }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // One look is enough, as `Contacts::Let` sets both directions.
        return (Physics::PartnersOf(ColliderOf(a)->Layer()) & MaskOf(ColliderOf(b)->Layer())) != 0;
    }

    static float BouncinessOf(b2Fixture* fixture) {
        const Body* mover = ColliderOf(fixture)->object.Find<Body>();
        return mover ? mover->bounciness : 0.f;
    }

    void Note(void (Component::*hook)(Collider&), b2Contact* contact) {
        collisions.push_back({hook, ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB())});
    }

    void BeginContact(b2Contact* contact) override { Note(&Component::OnCollision, contact); }
    void EndContact(b2Contact* contact) override { Note(&Component::OnCollisionEnd, contact); }
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        // The fixtures carry no bounciness, so it is set before each solve and follows changes to
        // the `Body`. The livelier side wins: 0.8 against a wall's 0 gives 0.8.
        contact->SetRestitution(std::max(BouncinessOf(contact->GetFixtureA()), BouncinessOf(contact->GetFixtureB())));
    }

    // Gravity is already in the bodies' velocities.
    b2World world{b2Vec2(0.f, 0.f)};
    std::vector<Member> members;
    std::vector<Collision> collisions;
};

std::unique_ptr<SolidWorld> solidWorld;

}  // namespace

void Physics::MoveSolids(const std::vector<Collider*>& solids, float seconds) {
    // With no solids left the whole world is dropped, and contacts still open end without a
    // report.
    if (solids.empty()) return ClearSolids();
    if (!solidWorld) solidWorld = std::make_unique<SolidWorld>();
    solidWorld->Step(solids, seconds);
}

void Physics::ClearSolids() { solidWorld.reset(); }

}  // namespace hf
