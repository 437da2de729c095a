/*
 * Builds the two bullet templates of the bosses on a common base: a red orb with a small circle,
 * tagged as an enemy shot and carrying the contact behaviour. One adds the component that shot
 * controllers work with, the other a body and a timed end. Each template is made on its first call
 * and shared from then on.
 */
#include "scenes/bosses/BossBullets.h"

#include "bosses/InfoBulletBossRender.h"
#include "engine/contacts/Body.h"
#include "engine/draw/Sprite.h"
#include "engine/patterns/PatternBullet.h"
#include "scenes/DrawOrder.h"
#include "session/Layers.h"
#include "session/Tags.h"
#include "session/units/DestroyAfterTime.h"
#include "session/units/Done_DestroyByContact_For_Bullet.h"

namespace hf {
namespace {

// Smaller than any bullet's picture, so that a graze is a miss.
constexpr float kHitRadius = 0.07f;

Done_DestroyByContact_For_Bullet& MakeDeadly(Object& root, int layer) {
    root.tag = Tag::kEnemyShot;
    root.Add<Sprite>("boss_shots/orb_red", kEnemyShotOrder);
    root.Add<Collider>(layer, kHitRadius);
    return root.Add<Done_DestroyByContact_For_Bullet>();
}

}  // namespace

Template<PatternBullet> PatternBulletTemplate() {
    static const Template<PatternBullet> bullet("PatternBullet", [](Object& root) {
        // MakeDeadly has to run first, as it adds the sprite that the next line looks up.
        MakeDeadly(root, kPatternShotLayer).IsPatternBullet = true;
        root.Add<PatternBullet>().sprite = root.Get<Sprite>();
    });
    return bullet;
}

Template<InfoBulletBossRender> ScriptedBulletTemplate() {
    static const Template<InfoBulletBossRender> bullet("BossBullet", [](Object& root) {
        auto& parts = root.Add<InfoBulletBossRender>();
        parts.DoneDestroyByContactForBullet = MakeDeadly(root, kEnemyShotLayer);
        parts.MySpriteRenderer = root.Get<Sprite>();
        parts.MyRigidbody2D = root.Add<Body>();
        parts.lifetime = root.Add<DestroyAfterTime>();
        // The timer links to the contact behaviour, so that must exist already.
        parts.lifetime->bullet = parts.DoneDestroyByContactForBullet;
    });
    return bullet;
}

}  // namespace hf
