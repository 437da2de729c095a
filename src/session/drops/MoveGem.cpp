/*
 * Carries the gem from a fixed point to the ship once Run is called, and destroys it with a sound
 * on contact.
 */
#include "session/drops/MoveGem.h"

#include "engine/base/Time.h"
#include "engine/contacts/Collider.h"
#include "session/SessionSounds.h"
#include "session/Tags.h"
#include "session/fighter/PlayerTranformPosition.h"

namespace hf {

void MoveGem::Run() {
    object.SetPosition({0.f, 2.f});
    isRun = true;
}

void MoveGem::OnUpdate() {
    if (!isRun) return;
    const Vec2 ship = FighterPosition();
    object.SetPosition(MoveTowards(object.Position(), ship, speed * Time::Delta()));
}

void MoveGem::OnTrigger(Collider& other) {
    // The shield must count too, because the ship's body collider is switched off while it is
    // raised.
    if (other.object.tag != Tag::kPlayer && other.object.tag != Tag::kShield) return;
    Sounds().PlaySound(Sfx::kCoin);
    object.Destroy();
}

}  // namespace hf
