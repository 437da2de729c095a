/*
 * Passes every contact to `KillFighter`, which ignores all but the fighter, and then takes an
 * enemy shot that met the shield out of play by the route its flags choose.
 */
#include "session/units/Done_DestroyByContact_For_Bullet.h"

#include "engine/contacts/Collider.h"
#include "engine/patterns/PatternBullet.h"
#include "engine/scene/Template.h"
#include "session/Tags.h"
#include "session/units/FighterDeath.h"

namespace hf {

void Done_DestroyByContact_For_Bullet::OnTrigger(Collider& other) {
    KillFighter(other);
    if (object.tag == Tag::kEnemyShot && other.object.tag == Tag::kShield) Huy();
}

void Done_DestroyByContact_For_Bullet::Huy() const {
    if (DontRecicle) return;
    IsPatternBullet ? object.Get<PatternBullet>().Release() : Pool::Recycle(object);
}

}  // namespace hf
