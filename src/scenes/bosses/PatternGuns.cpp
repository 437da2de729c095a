/*
 * Adds a named child with a shot controller and gives it its shots and bullet.
 */
#include "scenes/bosses/PatternGuns.h"

#include "engine/patterns/PatternBullet.h"
#include "scenes/bosses/BossBullets.h"
#include "session/fighter/PlayerTranformPosition.h"

namespace hf {

ShotController& AddPatternGun(Object& parent, std::string name, std::vector<Shot> shots, bool loop) {
    auto& gun = parent.AddChild(std::move(name)).Add<ShotController>();
    gun.shots = std::move(shots);
    gun.loop = loop;
    gun.bullet = PatternBulletTemplate();
    // A function, so that a moving fighter is looked up anew on each call.
    gun.aimPoint = [] { return FighterPosition(); };
    return gun;
}

}  // namespace hf
