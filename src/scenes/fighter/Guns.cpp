/*
 * Builds the fighters' guns. GunTemplate picks a builder by the fighter's number and wraps it in a
 * template. When the template is used, the builder puts its kind of gun on the root, and then the
 * fighter's rig and exhaust are added under a child of their own. Six of the seven builders go
 * through AddBulletGun, which reads the shared numbers from the fighter's row and makes the bullet
 * template. AddGun5 is the exception, as its weapon is a laser with no bullets.
 */
#include "scenes/fighter/Guns.h"

#include "core/state/GameTypes.h"
#include "engine/draw/Line.h"
#include "engine/draw/Particles.h"
#include "engine/draw/Sprite.h"
#include "engine/rig/Rig.h"
#include "scenes/DrawOrder.h"
#include "scenes/fighter/Shots.h"
#include "scenes/kit/Motion.h"
#include "session/Layers.h"
#include "session/fighter/FighterData.h"
#include "session/guns/FighterShoot4.h"
#include "session/guns/FighterShoot5.h"
#include "session/guns/FighterShoot6.h"
#include "session/guns/FighterShoot7.h"
#include "session/guns/LightningDame.h"
#include "session/guns/VolleyGuns.h"

namespace hf {
namespace {

// What a gun is built from.
struct Recipe {
    // The root is held by reference, so a recipe is good only during the build call it is made
    // for.
    Object& root;
    int fighter;
    Data row;
};

// Additive blending brightens what lies beneath and doesn't cover it. That is why lights can be
// stacked, such as a small white one over a coloured one for a hot centre.
Sprite& AddLight(Object& parent, const std::string& picture, Color colour, Vec2 position = {}) {
    auto& light = parent.AddChild("Light", position).Add<Sprite>(GunfirePicture(picture), kFighterOrder + 2);
    light.blend = Blend::Additive;
    light.color = colour;
    return light;
}

// The flash is made once and switched off, and the gun keeps a link to it along with the pictures
// for both looks. Guns 1, 2, 3 and 6 get one; the builders of the others leave `loesang` alone.
void AddMuzzleFlash(BulletGun& gun, Object& root, float height) {
    Sprite& flash = AddLight(root, "muzzle", kWhite, {0.f, height});
    flash.object.SetScale(0.8f).SetActive(false);
    gun.loesang = flash;
    gun.flashLook = GunfireLook("muzzle");
}

// Reads what the bullet guns have in common. A row may leave out "intervalCut" and "growth", and
// the gun then keeps its own defaults, but a row with "growth" needs all three numbers in it. The
// result has the gun's exact type, so a builder can go on to fill the fields that only its gun
// has.
template <class Gun>
Gun& AddBulletGun(const Recipe& recipe, const std::string& picture, const std::string& sidePicture = {}) {
    auto& gun = recipe.root.Add<Gun>();
    const Data& row = recipe.row;
    gun.prefab = BulletTemplate(recipe.fighter, row, picture, sidePicture);
    row.Require("damage", gun.DameSkin);
    row.Require("interval", gun.fireRate);
    row.Optional("intervalCut", gun.FireRateMinus);
    row.Require("speed", gun.speed);
    if (row.Has("growth")) {
        const Data growth = row["growth"];
        gun.growth = {growth["speed"].Float(), growth["startScale"].Float(), growth["scale"].Float()};
    }
    return gun;
}

// The result is the base type here, which gives all the builders one signature, as the table in
// GunTemplate needs.
template <class Gun>
MainShoot& AddVolleyGun(const Recipe& recipe, const std::string& picture) {
    auto& gun = AddBulletGun<Gun>(recipe, picture);
    AddMuzzleFlash(gun, recipe.root, 0.58f);
    return gun;
}

MainShoot& AddGun1(const Recipe& recipe) { return AddVolleyGun<FighterShoot1>(recipe, "bolt"); }
MainShoot& AddGun2(const Recipe& recipe) { return AddVolleyGun<FighterShoot2>(recipe, "dart"); }
MainShoot& AddGun3(const Recipe& recipe) { return AddVolleyGun<FighterShoot3>(recipe, "slug"); }

// This gun has three kinds of shot, all built from the same row: the bullet, a missile and a bomb.
// The mounts are mirrored about the middle, the racks at x = -0.3 and 0.3 and the tips at -0.5 and
// 0.5.
MainShoot& AddGun4(const Recipe& recipe) {
    Object& root = recipe.root;
    auto& gun = AddBulletGun<FighterShoot4>(recipe, "plasma");
    recipe.row.Require("centreDamage", gun.DameMid);
    recipe.row.Require("missileInterval", gun.FireRateNext);
    gun.prefabFindEnemy = MissileTemplate(recipe.fighter, recipe.row, "missile");
    gun.prefabInstanVipInstant = BombTemplate(recipe.fighter, recipe.row);
    gun.mid = root.AddChild("Nose", {0.f, 0.7f});
    gun.left1 = root.AddChild("LeftRack", {-0.3f, 0.1f});
    gun.right1 = root.AddChild("RightRack", {0.3f, 0.1f});
    gun.left2 = root.AddChild("LeftTip", {-0.5f, -0.1f});
    gun.right2 = root.AddChild("RightTip", {0.5f, -0.1f});

    gun.Tukhi = gun.mid->AddChild("Charge").SetActive(false);
    Object& orb = gun.Tukhi->AddChild("Orb").SetScale(0.45f);
    orb.Add<Sprite>(GunfirePicture("bomb", true), kFighterOrder + 2);
    orb.Add<Spin>(360.f);
    return gun;
}

// `skinned` picks both the colour and the beam's picture. `end` isn't made here: both lasers of a
// gun are given the same one, so moving it moves the far end for whichever is shown.
FighterShoot5::Laser AddLaser(Object& parent, Object& end, int fighter, bool skinned) {
    const Color colour = FighterData::Records().at(fighter).Colour(skinned);
    Object& laser = parent.AddChild("Laser", {0.f, 0.3f}).SetActive(false);
    auto& line = laser.Add<Line>();
    line.order = kPlayerShotOrder;
    line.picture = GunfirePicture("beam", skinned);

    Object& source = AddLight(laser, "flare", colour, {0.f, 0.12f}).object.SetScale(1.1f);
    source.Add<Pulse>(0.15f, 0.16f);
    AddLight(source, "flare", kWhite).object.SetScale(0.4f);

    // The gun widens the ball 2.3 times with each level.
    Object& ball = laser.AddChild("Ball");
    // The lights start very narrow because the widening multiplies them: 0.09 becomes 0.207 after
    // one step of 2.3 and about 0.476 after two.
    AddLight(ball, "flare", colour).object.SetScale({0.09f, 1.1f});
    AddLight(ball, "flare", kWhite).object.SetScale({0.06f, 0.6f});

    auto& stretch = laser.Add<SetSizeBulletFighterLighning>();
    stretch.top = end;
    stretch.ball = ball;
    stretch.myline = line;
    return {laser, line, ball};
}

// Nothing is read from the fighter's row here. Both lasers are switched off under a parent that is
// off as well, so one is seen only when the parent and that laser are both on. `end` has to exist
// first, since the beam and both lasers refer to it.
MainShoot& AddGun5(const Recipe& recipe) {
    Object& end = recipe.root.AddChild("LaserEnd").SetActive(false);
    auto& beam = end.Add<LightningDame>();
    beam.colliderMask = kShootableMask;
    beam.top = end;
    beam.prefabReciclePartical = SparkTemplate();
    beam.ScalePatical = 0.35f;
    beam.Light = recipe.root.AddChild("Lasers").SetActive(false);

    auto& gun = recipe.root.Add<FighterShoot5>();
    gun.beam = beam;
    gun.Laze = AddLaser(*beam.Light, end, recipe.fighter, false);
    gun.Laze1 = AddLaser(*beam.Light, end, recipe.fighter, true);
    return gun;
}

MainShoot& AddGun6(const Recipe& recipe) {
    // The second picture, "shard", becomes the bullet's side look.
    auto& gun = AddBulletGun<FighterShoot6>(recipe, "crescent", "shard");
    recipe.row.Require("sideSpeedGain", gun.heSoGiamSpeed);
    // Gun 4 reads the same key into DameMid. A change to what "centreDamage" means in the file
    // touches both guns.
    recipe.row.Require("centreDamage", gun.CoeffiecientBlmid);
    recipe.row.Require("sideDamage", gun.Coefficient);
    AddMuzzleFlash(gun, recipe.root, 0.45f);
    gun.mid = recipe.root.AddChild("Nose", {0.f, 0.5f});
    gun.left = recipe.root.AddChild("LeftHorn", {-0.36f, 0.35f});
    gun.right = recipe.root.AddChild("RightHorn", {0.36f, 0.35f});
    return gun;
}

MainShoot& AddGun7(const Recipe& recipe) {
    auto& gun = AddBulletGun<FighterShoot7>(recipe, "feather");
    gun.prefab2 = MissileTemplate(recipe.fighter, recipe.row, "swift");
    gun.left = recipe.root.AddChild("LeftWing", {-0.5f, 0.25f});
    gun.right = recipe.root.AddChild("RightWing", {0.5f, 0.25f});
    return gun;
}

// Directions are in degrees with 90 pointing up, so 262 to 278 is straight down with 8 to either
// side. A spark travels between 1.2 x 0.25 = 0.3 and 2.4 x 0.45 = 1.08 units before it goes out.
Particles& AddExhaust(Object& look) {
    auto& exhaust = look.AddChild("Exhaust", {0.f, -0.5f}).Add<Particles>();
    exhaust.order = kFighterOrder - 1;
    exhaust.blend = Blend::Additive;
    exhaust.pictures = {GunfirePicture("spark")};
    exhaust.rate = 22.f;
    exhaust.loop = true;
    exhaust.area = {0.5f, 0.1f};
    exhaust.direction = {262.f, 278.f};
    exhaust.speed = {1.2f, 2.4f};
    exhaust.lifetime = {0.25f, 0.45f};
    exhaust.size = {0.3f, 0.6f};
    return exhaust;
}

}  // namespace

Template<MainShoot> GunTemplate(int fighter) {
    // The table counts from 0 while the names count from 1, so fighter 4 gets AddGun5. The lookup
    // runs when the template is made, so a number outside 0 to 6 throws then and not when a gun is
    // built.
    constexpr std::array kBuilders{AddGun1, AddGun2, AddGun3, AddGun4, AddGun5, AddGun6, AddGun7};
    return {"Gun", [fighter, build = kBuilders.at(fighter)](Object& root) {
                MainShoot& gun = build({root, fighter, Data::Load("fighters/guns.json")[fighter]});
                gun.idFighter = fighter;
                // The exhaust hangs from the look and not from the root, so it moves and hides
                // along with the rig.
                Object& look = root.AddChild("Look");
                const std::string rig = "fighters/fighter" + std::to_string(fighter);
                gun._skeletonAnimationFighter = look.Add<Rig>(rig, "idle_1", kFighterOrder);
                gun.effFighterOrTransformers.particleSystemsHero = {AddExhaust(look)};
            }};
}

}  // namespace hf
