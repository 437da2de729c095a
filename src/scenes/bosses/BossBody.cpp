/*
 * Turns a plain object into something that can be hit as a boss, with collider, tag, health bar,
 * explosion and the component that links them. `AddUnit` does what the main body and the parts
 * have in common. `BossBody` adds the rig, the boss's facts and the hit box from its data file,
 * while `AddBossPart` makes a lesser target, with a narrower bar and an explosion scaled to half.
 */
#include "scenes/bosses/BossBody.h"

#include "bosses/Controler_heart_image.h"
#include "bosses/Infomation_of_boss.h"
#include "scenes/DrawOrder.h"
#include "scenes/bosses/BossExplosion.h"
#include "scenes/bosses/HealthBar.h"
#include "session/Layers.h"
#include "session/Tags.h"

namespace hf {
namespace {

Done_DestroyByContact& AddUnit(Collider& shape, float barY, float barWidth) {
    Object& body = shape.object;
    body.tag = Tag::kEnemy;
    auto& unit = body.Add<Done_DestroyByContact>();
    unit.isBoss = true;
    unit.Mycollider2D = shape;
    unit.controler_heart = AddHealthBar(body, {0.f, barY}, barWidth);
    unit.phatnoRecicle = BossExplosionTemplate();
    return unit;
}

Done_DestroyByContact& AddMainUnit(Object& root, const Data& body) {
    auto& shape = root.Add<Collider>(kEnemyLayer, body["hitBox"].As<Vec2>());
    body.Require("hitCentre", shape.offset);
    Done_DestroyByContact& unit = AddUnit(shape, body["barY"].Float(), 300.f);
    // Uses the offset after "hitCentre" has been read, so that the blast sits at the centre of the
    // hit box.
    unit.positionOfEffect_if_miniBosss = root.AddChild("Blast", shape.offset);
    return unit;
}

}  // namespace

BossLook& AddLook(Done_DestroyByContact& unit, Rig& rig) {
    auto& look = unit.object.Add<BossLook>();
    look.rig = rig;
    look.done = unit;
    return look;
}

// Members are initialized in the order of their declaration, not of this list: `file` must be
// declared before `unit`, and `unit` and `rig` before `look`, since each is used to make the later
// one.
BossBody::BossBody(Object& root, const BossInfo& info)
    : file(info.File()),
      root(root),
      rig(root.AddChild("Rig").Add<Rig>(info.rig, "idle", kBossOrder)),
      unit(AddMainUnit(root, file["body"])),
      look(AddLook(unit, rig)) {
    unit.ID_BOSS = info.id;
    unit.myInfoBoss = root.Add<Infomation_of_boss>();
    unit.myInfoBoss->isMiniBoss = info.id >= kFirstMiniBoss;
    unit.myInfoBoss->NoOfMusicBoss = info.music;
}

Done_DestroyByContact& AddBossPart(Object& part, float radius, float barY, Rig* shown) {
    return AddBossPart(part.Add<Collider>(kEnemyLayer, radius), barY, shown);
}

Done_DestroyByContact& AddBossPart(Collider& shape, float barY, Rig* shown) {
    Done_DestroyByContact& unit = AddUnit(shape, barY, 140.f);
    unit.ScaleExplosion = 0.5f;
    // Without `shown` the part can still be hit, but gets no `BossLook`.
    if (shown) AddLook(unit, *shown);
    return unit;
}

}  // namespace hf
