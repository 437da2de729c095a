/*
 * Makes the templates of the fighters' bullets, missiles and bombs, and of the spark that a hit
 * leaves. The three kinds of shot share AddBullet, which sets the tag, damage, pictures and spark,
 * and each template then adds what is its own. Their builders copy their arguments, because they
 * run after the function that made them has returned.
 */
#include "scenes/fighter/Shots.h"

#include "engine/contacts/Body.h"
#include "engine/draw/Particles.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Trail.h"
#include "scenes/DrawOrder.h"
#include "scenes/kit/Motion.h"
#include "session/Layers.h"
#include "session/Tags.h"
#include "session/effects/ReciclePartical.h"
#include "session/fighter/FighterData.h"
#include "session/guns/BuletPlayerController.h"

namespace hf {
namespace {

// `face` is the object that gets the picture. For a straight bullet it is the root, while missiles
// and bombs pass a child, so that the picture can be turned or scaled apart from the shot.
BuletPlayerController& AddBullet(Object& root, int fighter, const Data& gun, const std::string& picture, Object& face) {
    root.tag = Tag::kPlayerShot;
    auto& bullet = root.Add<BuletPlayerController>();
    bullet.SetInfoBullet(fighter, gun["damage"].Float());
    // Two fields differ here by one capital letter. The one on the left is the other raised by the
    // fighter's bonus: with hesodameSkin at 2 and a bonus of 0.1, it becomes 2.2.
    bullet.heSoDameSkin = bullet.hesodameSkin * (1.f + FighterData::Records().at(fighter).DameSkin);
    bullet.colliderMask = kShootableMask;
    bullet.look = GunfireLook(picture);
    // The sprite starts with no picture, as `look` holds both the plain and the skinned one to
    // choose from.
    bullet.myrender = face.Add<Sprite>(Picture{}, kPlayerShotOrder + 1);
    bullet.prefabReciclePartical = SparkTemplate();
    return bullet;
}

// Particles made here stand still, with the speed at zero. A caller that wants them to fly sets
// the speed afterwards, as BuildSpark does for its sparks.
Particles& AddGlitter(Object& root, const std::string& picture, int count, float lifetime, Particles::Span size) {
    auto& particles = root.Add<Particles>();
    particles.order = kEffectOrder;
    particles.blend = Blend::Additive;
    particles.pictures = {GunfirePicture(picture)};
    particles.burst = count;
    particles.lifetime = {lifetime};
    particles.size = size;
    particles.speed = {0.f};
    return particles;
}

void BuildSpark(Object& root) {
    auto& flash = AddGlitter(root, "flare", 1, 0.14f, {3.6f});
    auto& ring = AddGlitter(root, "ring", 1, 0.2f, {0.8f});
    // The ring grows from 0.8 to 3.3 while it lives.
    ring.endSize = 3.3f;
    auto& sparks = AddGlitter(root, "spark", 3, 0.2f, {1.5f, 2.8f});
    // With a life of 0.2, the sparks fly 0.8 to 1.8 units.
    sparks.speed = {4.f, 9.f};
    sparks.faceMotion = true;
    sparks.endSize = 0.4f;

    auto& colours = root.Add<ControllParticeSystem>();
    // The systems and the pictures below go in the same order, flare, ring and spark, so that one
    // index fits both lists.
    colours.MyParticleSystem = {flash, ring, sparks};
    for (const char* picture : {"flare", "ring", "spark"}) {
        colours.myPictureBasic.push_back(GunfirePicture(picture));
        colours.myPictureSkin.push_back(GunfirePicture(picture, true));
    }
    // Colours are stored by a fighter's place in the records, so entry 2 belongs to the third
    // record.
    for (const InfoFighter& fighter : FighterData::Records()) {
        colours.myColorbasic.push_back(fighter.colorNoSkin);
        colours.myColorSkin.push_back(fighter.colorsHasSkin);
    }
    auto& effect = root.Add<ReciclePartical>();
    // This equals the longest lifetime above, that of the ring and the sparks. If either is made
    // to live longer, this has to grow too, or the effect ends early.
    effect.timeToRecylce = 0.2f;
    effect.colors = colours;
}

}  // namespace

// The name "flare" gives "gunfire/flare", or "gunfire/flare.skin" when skinned.
std::string GunfirePicture(const std::string& name, bool skinned) {
    return "gunfire/" + name + (skinned ? ".skin" : "");
}

BuletPlayerController::Look GunfireLook(const std::string& name) {
    return {GunfirePicture(name), GunfirePicture(name, true)};
}

Template<BuletPlayerController> BulletTemplate(int fighter, const Data& gun, const std::string& picture,
                                               const std::string& sidePicture) {
    return {"Bullet", [=](Object& root) {
                auto& bullet = AddBullet(root, fighter, gun, picture, root);
                // With no side picture, sideLook keeps its default.
                if (!sidePicture.empty()) bullet.sideLook = GunfireLook(sidePicture);
            }};
}

Template<BuletPlayerController> MissileTemplate(int fighter, const Data& gun, const std::string& picture) {
    return {"Missile", [=](Object& root) {
                auto& missile = AddBullet(root, fighter, gun, picture, root.AddChild("Face"));
                missile.movement = TypeMoveOfBulletPlayer::danduoi;
                missile.rb = root.Add<Body>();
                // The row has two damage numbers for this shot: AddBullet has read the gun's own,
                // and the one in "missile" goes to a separate field. The bomb does the same with
                // "bomb".
                const Data row = gun["missile"];
                row.Require("damage", missile.hesoDameTangdan);
                row.Require("speed", missile.velo);
                row.Require("turnGain", missile.velospeed);

                auto& trail = root.Add<Trail>();
                trail.order = kPlayerShotOrder;
                trail.blend = Blend::Additive;
                trail.picture = GunfirePicture("trail");
                trail.lifetime = 0.2f;
                trail.width = 0.13f;
                missile.traiBullet = trail;
            }};
}

Template<BuletPlayerController> BombTemplate(int fighter, const Data& gun) {
    return {"Bomb", [=](Object& root) {
                Object& face = root.AddChild("Face").SetScale(1.3f);
                // The spin is on the face alone, so the bomb's root keeps its heading.
                face.Add<Spin>(360.f);
                auto& bomb = AddBullet(root, fighter, gun, "bomb", face);
                bomb.hitKind = TypeBullet::overlap;
                const Data row = gun["bomb"];
                row.Require("damage", bomb.hesoDameTangdan);
                row.Require("radius", bomb.bankinh);
                row.Require("shake", bomb.SucManh);
                row.Require("shakeTime", bomb.thoiGian);
            }};
}

Template<ReciclePartical> SparkTemplate() {
    // The template is made on the first call, and later calls return copies of that one.
    static const Template<ReciclePartical> spark("Spark", BuildSpark);
    return spark;
}

}  // namespace hf
