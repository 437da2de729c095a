/*
 * Counts the object's seconds down and then removes it, stopping its unit first and leaving a
 * bullet to its own removal.
 */
#include "session/units/DestroyAfterTime.h"

#include "engine/base/Time.h"
#include "session/units/Done_DestroyByContact.h"
#include "session/units/Done_DestroyByContact_For_Bullet.h"

namespace hf {

void DestroyAfterTime::OnUpdate() {
    OldTimeToLive -= Time::Delta();
    if (OldTimeToLive > 0.f) return;
    if (done) done->Stop();
    bullet ? bullet->Huy() : Pool::Recycle(object);
}

void DestroyAfterTime::OnDisable() {
    // A reused object starts with 4 seconds, unless SetTime is called again.
    if (!isdestroy) OldTimeToLive = 4.f;
}

}  // namespace hf
