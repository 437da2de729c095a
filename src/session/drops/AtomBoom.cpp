/*
 * Moves the bomb to the world's origin and, when the tween completes, carries out the whole blast
 * in one call: damage, removal of eggs and bullets, the effect, the camera shake, and last its own
 * destruction.
 */
#include "session/drops/AtomBoom.h"

#include "engine/contacts/Contacts.h"
#include "engine/tween/Tween.h"
#include "session/effects/CameraShake.h"
#include "session/effects/ReciclePartical.h"
#include "session/units/DestroyAfterTime.h"
#include "session/units/Done_DestroyByContact.h"
#include "session/units/Done_DestroyByContact_For_Bullet.h"

namespace hf {
namespace {

// Nomanh in ManageSpawPresent waits the same two seconds before it plays the blast's sound, so a
// new flight time must be changed there too.
constexpr float kFlightTime = 2.f, kReach = 5.f, kBlastScale = 3.f;

// Visits the `T` of each collider in reach, unless an earlier visit has removed it.
template <class T, class Visit>
void ForEachInReach(Vec2 centre, LayerMask layers, Visit visit) {
    for (Collider* collider : Contacts::OverlapCircle(centre, kReach, layers)) {
        if (T* found = collider->object.Find<T>(); found && collider->IsLive()) visit(*found);
    }
}

}  // namespace

void AtomBoom::OnEnable() {
    Tween::Move(object, {}, kFlightTime).OnComplete(this, [this] { Overlapthis(); });
}

void AtomBoom::Overlapthis() {
    const Vec2 here = object.Position();
    ForEachInReach<Done_DestroyByContact>(here, colliderMask, [this](auto& unit) { unit.TakeDamage(damemage); });
    ForEachInReach<DestroyAfterTime>(here, dandich, [](auto& lifetime) { lifetime.SetTime(0.f); });
    ForEachInReach<Done_DestroyByContact>(here, patternBullets, [](auto& missile) { missile.Huy(); });
    // The bullet layers are searched twice because a bullet may carry either component; each pass
    // skips colliders without the one it seeks.
    ForEachInReach<Done_DestroyByContact_For_Bullet>(here, patternBullets, [](auto& bullet) { bullet.Huy(); });
    ShowEffect(hieuungvacham, here, kBlastScale);
    CameraShake::instance->ShakeCamera(sucmanh, thoigian);
    object.Destroy();
}

}  // namespace hf
