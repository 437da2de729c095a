/*
 * Adds the player's fighter to a stage. AddFighter first builds a hangar, with the fighters'
 * records, a gun template for each fighter and the part that manages their looks, then the ship,
 * and gives the controller its links to them. On the home scene the ship is only a preview: it
 * gets showroom effects, starts hidden and has no colliders or control. On the other scenes it
 * gets its contacts, shield, wings, steering and the first-play hint. FighterData is added before
 * the code that reads its records.
 */
#include "engine/contacts/Collider.h"
#include "engine/draw/Particles.h"
#include "engine/draw/Sprite.h"
#include "engine/rig/Rig.h"
#include "scenes/Assemblies.h"
#include "scenes/fighter/Guns.h"
#include "scenes/fighter/Shots.h"
#include "scenes/kit/Kit.h"
#include "session/Done_GameController.h"
#include "session/Layers.h"
#include "session/Tags.h"
#include "session/fighter/Done_DestroyByContact1.h"
#include "session/fighter/FighterData.h"
#include "session/fighter/ManageSekeletonPlayer.h"
#include "session/fighter/PlayerControll.h"
#include "session/fighter/PlayerTranformPosition.h"
#include "session/fighter/ShieldController.h"
#include "session/guns/ManageObjectPoolPlayer.h"

namespace hf {
namespace {

// Only the cockpit can be hit, as is usual where the screen fills with shots.
constexpr float kBodyRadius = 0.16f;
// This is 4.5 times the cockpit's radius, so with the shield up a shot meets the shield well
// before it could reach the body.
constexpr float kShieldRadius = 0.72f;

// The body and the shield have colliders on the same layer, and their tags tell them apart.
void AddContacts(Stage& stage, Object& ship) {
    ship.tag = Tag::kPlayer;
    auto& contacts = ship.Add<Done_DestroyByContact1>();
    contacts.controller = stage.controller;
    contacts.bodyCollider = ship.Add<Collider>(kPlayerLayer, kBodyRadius);

    // The collider and the bubble both belong to this object, so switching it on or off changes
    // the look and the protection together.
    Object& shield = ship.AddChild("Shield").SetActive(false);
    shield.tag = Tag::kShield;
    shield.Add<Collider>(kPlayerLayer, kShieldRadius);
    contacts.shieldController = shield.Add<ShieldController>();
    // The link goes both ways: the ship's contacts know the shield, and the shield knows the
    // contacts.
    contacts.shieldController->DoneDestroyByContact1 = contacts;
    contacts.Shield20s = shield.AddChild("Bubble");
    contacts.Shield20s->Add<Rig>("fighters/shield", "idle", kFighterOrder + 3);
}

// `skin` serves twice, as the name of the child object and as the skin of its rig.
Object& AddWings(Object& parent, const char* skin, const char* animation) {
    Object& wings = parent.AddChild(skin);
    wings.Add<Rig>("fighters/wings", animation, kFighterOrder - 2).SetSkin(skin);
    return wings;
}

// One step of the first-play hint: a line of advice, above where the ship flies in.
Widget<> AddHintStep(Object& hint, const char* key) {
    const auto step = AddNode(hint).At(0, 150);
    AddLabel(step, key, Style::Heading, {640.f, 100.f});
    return step;
}

// The whole hint starts hidden, but within it the drag step is left visible and the two others are
// hidden. Showing the hint therefore shows only the first step.
void AddHint(Stage& stage, PlayerControll& control) {
    const auto hint = AddNode(stage.screens).Fill().Hidden();
    control.Tutorial = hint;
    const auto drag = AddHintStep(hint, "HintDrag");
    // The offset counts from the step, which is 150 above the hint's centre, so the hand is at 150
    // - 530 = -380, well below the line of advice.
    AddIcon(drag, "icons/hand", 130).At(20, -530).With<Sway>(150.f, 2.4f);
    control.Tutorial1 = drag;
    control.Tutorial2 = AddHintStep(hint, "HintDodge").Hidden().With<PopIn>();
    control.Tutorial3 = AddHintStep(hint, "HintCollect").Hidden().With<PopIn>();
}

void AddControl(Stage& stage, Object& ship) {
    auto& control = ship.Add<PlayerControll>();
    control.controller = stage.controller;
    // The parent is off while the "steady" pair under it is on, so switching on the parent shows
    // that pair alone. The "ending" pair has to be switched on by itself.
    control.wingOfPower = ship.AddChild("Wings").SetActive(false);
    control.childWingOfPower = AddWings(*control.wingOfPower, "steady", "beat");
    control.childWingOfPower2 = AddWings(*control.wingOfPower, "ending", "flicker").SetActive(false);
    AddHint(stage, control);
}

// A glow behind the previewed fighter, with sparks rising through it.
Object& AddShowroomEffect(Object& parent, Color colour, float size) {
    Object& effect = parent.AddChild("Showroom").SetScale(size).SetActive(false);
    auto& glow = effect.AddChild("Glow").SetScale(3.f).Add<Sprite>(GunfirePicture("flare"), kFighterOrder - 4);
    glow.blend = Blend::Additive;
    glow.color = colour.WithAlpha(0.5f);

    auto& sparks = effect.Add<Particles>();
    sparks.order = kFighterOrder - 3;
    sparks.blend = Blend::Additive;
    sparks.color = colour;
    sparks.pictures = {GunfirePicture("spark")};
    // `size` scales the object and also the rate, so the larger effect has more sparks: at 1.3 the
    // rate is 10.4 instead of 8.
    sparks.rate = 8.f * size;
    sparks.loop = true;
    sparks.area = {1.6f, 1.2f};
    sparks.direction = {90.f};
    sparks.speed = {0.2f, 0.6f};
    sparks.lifetime = {0.6f, 1.2f};
    sparks.size = {0.3f, 0.7f};
    return effect;
}

// Each fighter gets four effects, all switched off: A in the plain colour and B in the skin's, for
// the fighter at size 1 and for the robot at 1.3. They are stored by id_Fighter and not by place
// in the records, so each id has to be a valid index there.
void AddShowroomEffects(Object& ship, ManageSekeletonPlayer& looks) {
    Object& effects = ship.AddChild("Effects");
    looks.AllEffect = effects;
    AllTransformer& all = looks.allTransformer;
    for (const InfoFighter& fighter : FighterData::Records()) {
        const int id = fighter.id_Fighter;
        all.ParticleFighter_A[id] = AddShowroomEffect(effects, fighter.colorNoSkin, 1.f);
        all.ParticleFighter_B[id] = AddShowroomEffect(effects, fighter.colorsHasSkin, 1.f);
        all.ParticleRobot_A[id] = AddShowroomEffect(effects, fighter.colorNoSkin, 1.3f);
        all.ParticleRobot_B[id] = AddShowroomEffect(effects, fighter.colorsHasSkin, 1.3f);
    }
}

}  // namespace

void AddFighter(Stage& stage) {
    Object& hangar = stage.root.AddChild("Hangar");
    hangar.Add<FighterData>();
    auto& guns = hangar.Add<ManageObjectPoolPlayer>();
    guns.controller = stage.controller;
    // Each slot takes a template, which holds the steps to build a gun, so the guns themselves can
    // be made later.
    for (int fighter = 0; fighter < kFighterCount; ++fighter) guns.fighters[fighter] = GunTemplate(fighter);
    auto& looks = hangar.Add<ManageSekeletonPlayer>();
    looks.controller = stage.controller;
    looks.guns = guns;

    Object& ship = stage.root.AddChild("Fighter");
    // These links are set before the scene is checked, so the controller has them on the home
    // scene too.
    stage.controller->fighter = ship;
    stage.controller->manageObjectPoolPlayer = guns;
    stage.controller->manageSkeletonPlayer = looks;

    if (stage.scene == TypeScene::HomeScene) {
        // The screens that preview it place it and show it.
        ship.SetActive(false);
        AddShowroomEffects(ship, looks);
        return;
    }
    ship.Add<PlayerTranformPosition>();
    AddContacts(stage, ship);
    AddControl(stage, ship);
}

}  // namespace hf
