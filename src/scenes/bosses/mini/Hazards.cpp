/*
 * Makes the loose and deadly things that mini bosses use again. Blades, bombs and minions share
 * one base, a child tagged as an enemy shot with a circle collider, and callers keep the returned
 * object to show, hide or move it.
 */
#include "scenes/bosses/mini/Hazards.h"

#include "bosses/mini/LooseParts.h"
#include "engine/draw/Sprite.h"
#include "engine/rig/Rig.h"
#include "scenes/DrawOrder.h"
#include "session/Layers.h"
#include "session/Tags.h"
#include "session/units/Done_DestroyByContact_For_Bullet.h"

namespace hf {
namespace {

Object& AddDeadlyChild(Object& parent, float radius) {
    Object& hazard = parent.AddChild("Hazard");
    hazard.tag = Tag::kEnemyShot;
    hazard.Add<Collider>(kEnemyShotLayer, radius);
    hazard.Add<Done_DestroyByContact_For_Bullet>().DontRecicle = true;
    return hazard;
}

}  // namespace

Object& AddLooseParts(Object& boss) {
    Object& holder = boss.AddChild("LooseParts");
    boss.Add<LooseParts>().holder = holder;
    return holder;
}

Object& AddHazard(Object& parent, Picture picture, float radius) {
    Object& hazard = AddDeadlyChild(parent, radius);
    // On its own child, so that the picture can turn apart from the hit circle's object.
    hazard.AddChild("Picture").Add<Sprite>(picture, kEnemyShotOrder);
    return hazard;
}

Rig& AddMinion(Object& parent, std::string_view rig, float radius) {
    return AddDeadlyChild(parent, radius).SetActive(false).Add<Rig>(rig, "idle", kEnemyShotOrder);
}

Object& AddOnBone(Rig& rig, const std::string& bone) {
    Object& follower = rig.object.AddChild(bone);
    rig.Attach(bone, follower, false);
    return follower;
}

SawRing AddSawRing(Object& boss, int blades, Picture picture, float radius) {
    SawRing ring;
    for (int i = 0; i < blades; ++i) {
        Object& blade = AddHazard(boss, picture, radius);
        ring.bullet.emplace_back(blade);
        // Child 0 is the picture that AddHazard has just added.
        ring.luoicua.emplace_back(blade.Child(0));
    }
    // Works on the filled lists, so it comes after the loop.
    ring.LayOut();
    return ring;
}

}  // namespace hf
