#include "bosses/mini/BulleBoss13.h"

#include "bosses/mini/MiniBoss13.h"
#include "engine/contacts/Body.h"
#include "session/units/Done_DestroyByContact.h"

namespace hf {
namespace {

// A target outside the box is let go, and the missile climbs out of the field.
constexpr Rect kHomingBox{{-3.f, -6.f}, {3.f, 6.f}};
constexpr Vec2 kFreeFlightPoint{0.f, 10.f};

}  // namespace

void BulleBoss13::OnCreate() {
    Mau->shotDown.Connect(this, [this] {
        TimeToDisable = Wait1;
        // Further shots of this frame would each count as a kill.
        Mau->SetToMyColider(false);
    });
}

void BulleBoss13::OnEnable() {
    Mau->SetHealthToBoss(MauBullet);
    TimeToDisable = 0.f;
    object.SetRotation(float(gocbay) - 90.f);
}

void BulleBoss13::OnUpdate() {
    TimeToDisable += Time::Delta();
    if (TimeToDisable <= Wait1) return Steer();
    Mau->currentHealth = 0.f;
    Mau->BreakGameObject();
    object.SetActive(false);
}

void BulleBoss13::Steer() {
    const Vec2 heading = Direction(object.Rotation() + float(gocbay));
    const bool homes = closest && kHomingBox.Contains(closest->Position());
    const Vec2 point2Target = Normalized(object.Position() - (homes ? closest->Position() : kFreeFlightPoint));
    rb->angularVelocity = (point2Target.x * heading.y - point2Target.y * heading.x) * velospeed;
    rb->velocity = velo * heading;
}

void BulleBoss13::OnDisable() {
    if (boss13) boss13->OnMissileEnded();
}

}  // namespace hf
