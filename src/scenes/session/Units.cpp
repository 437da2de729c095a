/*
 * Builds the templates for hens, chicks, rocks and eggs, and SupplyUnits hands them to the two
 * spawners. A unit is put together in layers: AddUnit makes the base, AddHen adds colliders, a rig
 * and guns, and AddChick or AddDrift then adjusts the result. The templates made here are static
 * locals, created on the first call and returned again by later ones. Where a hen hatches a chick,
 * the chick's template has to exist first.
 */
#include "scenes/session/Units.h"

#include "bosses/Controler_heart_image.h"
#include "engine/base/Random.h"
#include "engine/draw/Line.h"
#include "engine/draw/Sprite.h"
#include "engine/rig/Rig.h"
#include "scenes/DrawOrder.h"
#include "scenes/bosses/HealthBar.h"
#include "scenes/bosses/PatternGuns.h"
#include "scenes/session/Effects.h"
#include "session/Layers.h"
#include "session/Tags.h"
#include "session/effects/Props.h"
#include "session/units/DestroyAfterTime.h"
#include "session/units/Done_DestroyByContact.h"
#include "session/units/Done_DestroyByContact_For_Bullet.h"
#include "session/units/Enemyshoot1.h"
#include "session/units/FindAndFly2.h"
#include "session/units/MoveInLine.h"
#include "waves/InfoWave.h"
#include "waves/InstantiateMeteorite.h"

namespace hf {
namespace {

using Unit = Done_DestroyByContact;

// By kind of explosion: the effects in the plumage of the skins white, rust, slate, mint, gold and sky.
constexpr std::array kExplosions{"feathers", "embers", "thunder", "leaves", "stars", "bubbles"};
// Indexes into kExplosions: white gives entry 0, feathers, and rust gives entry 1, embers.
constexpr int kWhitePlumage = 0, kRustPlumage = 1;
constexpr Color kStone = Color::Hex(0xb8a4a0), kHull = Color::Hex(0xc3d3ee);

// `at` throws for a plumage outside 0 to 5 instead of reading past the table.
Template<ReciclePartical> Explosion(int plumage) { return EffectTemplate(kExplosions.at(plumage)); }

// --- Guns

ShotController& AddUnarmedGun(Object& root, const char* name, const Shot& shot) {
    ShotController& gun = AddPatternGun(root, name, {shot}, true);
    // The gun starts switched off, so that a unit that merely owns it does not fire it.
    gun.object.SetActive(false);
    return gun;
}

void AddDeathBurst(Object& root, Enemyshoot1& gun) {
    gun.deathBurst = root.AddChild("DeathBurst").SetActive(false);
    // The rings are turned against one another, so that no place is always safe.
    Shot ring;
    // The angle is raised after each gun is made, so the first ring keeps the default angle of
    // Shot and the next ones stand 20, then 40, further round.
    ring.kind = ShotKind::NWay;
    ring.picture = "hen_shots/spike";
    for (auto& controller : gun.nwayShotsNhim) {
        controller = AddPatternGun(*gun.deathBurst, "Ring", {ring}, false);
        ring.angle += 20.f;
    }
}

Enemyshoot1& AddGuns(Object& root) {
    auto& gun = root.Add<Enemyshoot1>();
    gun.bulletPrefab = EggTemplate();
    gun.SpriteAllBulletEnemy = {{"hen_shots/egg", "hen_shots/homing", "hen_shots/ray"}};

    // Both special guns hang on the unit from the start, as inactive objects; Enemyshoot1 gets a
    // reference to each.
    Shot homing;
    homing.kind = ShotKind::Homing;
    homing.useAutoRelease = true;
    homing.lineDelay = 0.35f;
    homing.homingAngleSpeed = 45.f;
    gun.homingGun = AddUnarmedGun(root, "HomingGun", homing);

    Shot rays;
    rays.kind = ShotKind::NWay;
    rays.betweenAngle = 22.f;
    rays.lineDelay = 0.25f;
    gun.DanNhieutia = AddUnarmedGun(root, "RayGun", rays);

    AddDeathBurst(root, gun);
    return gun;
}

// --- Units

Unit& AddUnit(Object& root, Template<ReciclePartical> explosion) {
    // The common base of hens and rocks. It adds no collider of its own, so the caller has to add
    // one on a fitting layer.
    root.tag = Tag::kEnemy;
    auto& unit = root.Add<Unit>();
    unit.phatnoRecicle = std::move(explosion);
    // These fields take masks, not layer numbers, hence MaskOf.
    unit.colliderMask = MaskOf(kEnemyCoreLayer);
    unit.colliderMaskPlayer = MaskOf(kPlayerLayer);
    unit.SetTextureOffset = -3.f;

    // The beam sits one step below kEnemyOrder, the order in which the unit's own rig or sprite is
    // drawn.
    auto& beam = root.Add<Line>();
    beam.order = kEnemyOrder - 1;
    beam.picture = "hen_shots/beam";
    beam.width = 0.32f;
    return unit;
}

Unit& AddHen(Object& root, const char* rig, int plumage) {
    Unit& hen = AddUnit(root, Explosion(plumage));
    // Two colliders on separate layers: a small round core, on the layer that AddUnit put in
    // colliderMask, and a wider shape on the target layer.
    hen.Mycollider2D = root.Add<Collider>(kEnemyCoreLayer, 0.2f);
    hen.targetCollider = root.Add<Collider>(kEnemyTargetLayer, Vec2{0.9f, 0.7f});
    hen.skeletonEnemy = root.Add<Rig>(rig, "idle", kEnemyOrder);
    hen.enemyshoot = AddGuns(root);
    hen.findAndFly2 = root.Add<FindAndFly2>();
    hen.isnhim = true;
    return hen;
}

// Makes it a unit of a stream, which drifts across the screen and is gone.
MoveInLine& AddDrift(Unit& unit) {
    // Expects a unit that is already built, and returns the mover so that the caller can set its
    // speed.
    unit.isEnemy = false;
    unit.object.Add<DestroyAfterTime>().done = unit;
    return unit.object.Add<MoveInLine>();
}

// A chick hatches in the plumage of the hen that laid its egg, so it bursts into plain feathers, which suit any.
Unit& AddChick(Object& root) {
    Unit& chick = AddHen(root, "enemies/chick", kWhitePlumage);
    // The look goes on the rig that AddHen has just stored in skeletonEnemy, so it cannot be
    // applied earlier.
    Point_Instantiate look;
    look.type_enemy = "enemies/chick";
    look.mySkinName = "gold";
    look.PutOn(*chick.skeletonEnemy);
    return chick;
}

Template<Unit> HenTemplate() {
    // The hen's builder uses this template without capturing it, which works because it is static.
    static const Template<Unit> chick("Chick", [](Object& root) { AddChick(root); });
    static const Template<Unit> hen("Hen", [](Object& root) {
        Unit& unit = AddHen(root, "enemies/hen", kWhitePlumage);
        unit.gaconPrefab = chick;
        unit.controler_heart = AddHealthBar(root, {0.f, 0.68f}, 110.f);
    });
    return hen;
}

Template<Unit> StreamHenTemplate() {
    // It drifts on by itself: one that had hatched out of reach would hold the wave up for ever.
    static const Template<Unit> chick("StreamChick", [](Object& root) {
        // AddDrift comes first, because it adds the DestroyAfterTime whose time the next line
        // sets.
        AddDrift(AddChick(root)).speedy = -1.2f;
        root.Get<DestroyAfterTime>().SetTime(9.f);
    });
    static const Template<Unit> hen("StreamHen", [](Object& root) {
        // Unlike the hen of a wave, this one has no health bar, and it bursts into embers to match
        // its rust plumage.
        Unit& unit = AddHen(root, "enemies/hen", kRustPlumage);
        unit.gaconPrefab = chick;
        AddDrift(unit);
    });
    return hen;
}

Template<Unit> RockTemplate() {
    static const Template<Unit> rock("Rock", [](Object& root) {
        AddDrift(AddUnit(root, EffectTemplate("rubble", kStone)));
        root.Add<Collider>(kEnemyLayer, 0.42f);
        root.Add<Sprite>("rocks/rock0", kEnemyOrder);
        // The spin is drawn when the builder runs, and its sign decides which way the rock turns.
        root.Add<Rotate>(Random::looks.Range(-70.f, 70.f));
    });
    return rock;
}

}  // namespace

Template<MoveInLine> EggTemplate() {
    static const Template<MoveInLine> egg("Egg", [](Object& root) {
        root.tag = Tag::kEnemyShot;
        // The picture is on a child, apart from the collider and the mover on the root.
        root.AddChild("Picture").Add<Sprite>("hen_shots/egg", kEnemyShotOrder);
        root.Add<Collider>(kEnemyShotLayer, 0.09f);
        root.Add<MoveInLine>();
        // The right side of an assignment is evaluated first, so the bullet component is added
        // before the timer that refers to it.
        root.Add<DestroyAfterTime>().bullet = root.Add<Done_DestroyByContact_For_Bullet>();
    });
    return egg;
}

void SupplyUnits(InfoWave& spawner, InstantiateMeteorite& stream) {
    spawner.chickenPrefab = HenTemplate();
    // The order sets the indexes: 0 is the rock and 1 the stream hen.
    stream.DoneEnemy = {RockTemplate(), StreamHenTemplate()};

    // The wreck must land at index kFighterExplosion. The six plumages take 0 to 5, so it gets 6,
    // provided that the list is empty on entry, since entries are appended.
    static_assert(kExplosions.size() == InfoWave::kFighterExplosion);
    for (int plumage = 0; plumage < std::ssize(kExplosions); ++plumage)
        spawner.ExplosionRecicle.push_back(Explosion(plumage));
    spawner.ExplosionRecicle.push_back(EffectTemplate("wreck", kHull));
    // Sized after the last push, so that the scales match the explosions one to one: seven entries
    // of 1.
    spawner.scaleExplosion.assign(spawner.ExplosionRecicle.size(), 1.f);
}

}  // namespace hf
