/*
 * Sets up what falls during a battle: presents, drumsticks, gems and the bomb. AddDrops gives
 * ManageSpawPresent a template for each, and the builders here run later, when an object is made
 * from its template. Tuning values come from session/drops.json, while pictures and layers are set
 * in code. AddDrops also reads the tables that decide when presents come, and adds the catcher
 * below the field.
 */
#include <fmt/format.h>

#include "engine/base/Data.h"
#include "engine/base/Random.h"
#include "engine/contacts/Body.h"
#include "engine/draw/Particles.h"
#include "engine/draw/Sprite.h"
#include "scenes/Assemblies.h"
#include "scenes/Stage.h"
#include "scenes/kit/Motion.h"
#include "scenes/session/Effects.h"
#include "session/Layers.h"
#include "session/Tags.h"
#include "session/drops/AddForce.h"
#include "session/drops/AtomBoom.h"
#include "session/drops/ManageSpawPresent.h"
#include "session/drops/MoveGem.h"
#include "session/effects/Props.h"
#include "session/units/DestroyAfterTime.h"
#include "session/units/MoveInLine.h"

namespace hf {
namespace {

// How near the ship's cockpit must come to a pick-up: about as far as its wings reach.
constexpr float kPickUpReach = 0.55f;

// The builders call this themselves, so a value is looked up when an object is built, not when
// AddDrops runs.
Data Values() { return Data::Load("session/drops.json"); }

Template<MoveInLine> PresentTemplate(int kind) {
    return {"Present", [kind](Object& root) {
                // Undoes the scale that presents are given. At a scale of 0.5, for example, this
                // is 2, the collider's radius becomes 1.1, and 1.1 x 0.5 is the wanted 0.55 again.
                constexpr float kEnlarged = 1.f / ManageSpawPresent::kPresentScale;
                root.tag = Tag::kPresents.at(kind);
                root.Add<Collider>(kDropLayer, kPickUpReach * kEnlarged);
                root.Add<MoveInLine>();
                root.Add<DestroyAfterTime>();

                // The fixed scale sits on Look and the pulse on its child, so the two don't share
                // one object's scale.
                Object& look = root.AddChild("Look").SetScale(kEnlarged).AddChild("Bubble");
                look.Add<Pulse>();
                // Kinds below kFighterCount are ships and pick their picture by number: kind 2
                // loads rewards/presentShip2. Of the rest, kPower has its own picture and others
                // get the level one.
                if (kind < kFighterCount) {
                    look.Add<Sprite>("drops/bubble", kDropOrder + 1);
                    look.Add<Sprite>(fmt::format("rewards/presentShip{}", kind), kDropOrder + 1);
                } else {
                    look.Add<Sprite>(kind == PresentKind::kPower ? "drops/power" : "drops/level", kDropOrder + 1);
                }
            }};
}

void BuildDrumstick(Object& root) {
    const Data values = Values()["drumstick"];
    root.tag = Tag::kCoinItem;
    // Divided by the ratio for the same reason as in a present: after scaling, the reach is 0.55
    // again.
    root.Add<Collider>(kDropLayer, kPickUpReach / AddForce::ratio);
    root.Add<Rotate>(Random::looks.Range(90.f, 200.f));

    auto& item = root.Add<AddForce>();
    item.ga = {"drops/drumstick1", "drops/drumstick2", "drops/drumstick3"};
    // ga has to be filled first, since the sprite starts on its first picture.
    item.myImage = root.Add<Sprite>(item.ga[0], kDropOrder);
    item.myRigibody = root.Add<Body>();
    values.Require("heso", item.heso);
    values.Require("gravityScale", item.myRigibody->gravityScale);
    values.Require("drag", item.myRigibody->drag);
}

void BuildGem(Object& root) {
    root.Add<Sprite>("rewards/fallingGem", kDropOrder + 1);
    root.Add<Collider>(kDropLayer, 0.25f);
    Values().Require("gemSpeed", root.Add<MoveGem>().speed);
}

void BuildBomb(Object& root) {
    Object& nozzle = root.AddChild("Nozzle", {0.f, -0.4f});
    nozzle.Add<Sprite>("drops/blaze", kEffectOrder + 1);
    root.Add<Sprite>("drops/bomb", kEffectOrder + 2);

    auto& smoke = nozzle.Add<Particles>();
    smoke.order = kEffectOrder;
    smoke.pictures = {"effects/puff"};
    smoke.color = kWhite.WithAlpha(0.55f);
    smoke.loop = true;
    smoke.rate = 30.f;
    // A narrow cone, 15 degrees to either side of 270, from the nozzle at the bomb's lower end.
    smoke.direction = {255.f, 285.f};
    smoke.speed = {1.5f, 2.5f};
    smoke.size = {0.5f, 0.8f};
    smoke.endSize = 2.f;

    const Data values = Values()["bomb"];
    auto& bomb = root.Add<AtomBoom>();
    bomb.hieuungvacham = EffectTemplate("blast");
    // Three separate masks let the bomb treat targets, plain enemy shots and pattern shots
    // differently.
    bomb.colliderMask = kShootableMask;
    bomb.dandich = MaskOf(kEnemyShotLayer);
    bomb.patternBullets = MaskOf(kPatternShotLayer);
    values.Require("damemage", bomb.damemage);
    values.Require("sucmanh", bomb.sucmanh);
    values.Require("thoigian", bomb.thoigian);
}

void ReadTables(ManageSpawPresent& drops) {
    const Data values = Values();
    values.Require("CapDoDanToiThieu", drops.CapDoDanToiThieu);
    values.Require("listSecondsCount", drops.listSecondsCount);
    // A table of the wrong length is reported here, while loading, and not when some late level
    // looks for its entry.
    if (std::ssize(drops.listSecondsCount) != kCampaignLevelCount)
        values["listSecondsCount"].Fail("needs an entry for each campaign level");
    for (const Data& row : values["introductions"].Items()) {
        // The values are matched to the fields by position, so their order must stay that of the
        // struct.
        drops.introductions.push_back({row["fighter"].Int(), row["Lv"].Int(), row["wave"].Int(),
                                       row["HasFighter"].String(), row["damage"].Float()});
    }
}

}  // namespace

void AddDrops(Stage& stage) {
    auto& drops = stage.root.AddChild("Drops").Add<ManageSpawPresent>();
    stage.ingame->manageSpawPresent = drops;
    drops.controller = stage.controller;
    // The index in typePresent is the kind itself, and at() rejects a kind outside the array.
    for (int kind = 0; kind < PresentKind::kCount; ++kind) drops.typePresent.at(kind) = PresentTemplate(kind);
    drops.GoldOrChickenLeg = {"Drumstick", BuildDrumstick};
    drops.GemEfect = {"Gem", BuildGem};
    drops.atomBoom = {"AtomBomb", BuildBomb};
    ReadTables(drops);

    // A strip much wider than it is high, 7 units below the centre, which meets drumsticks that
    // fall past the ship.
    Object& catcher = drops.object.AddChild("Catcher", {0.f, -7.f});
    catcher.tag = Tag::kCoinCatcher;
    catcher.Add<Collider>(kCatcherLayer, Vec2{40.f, 2.f});
}

}  // namespace hf
