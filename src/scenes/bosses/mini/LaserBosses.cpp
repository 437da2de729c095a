/*
 * Builds the two mini bosses that fire beams. The beam and charge of a cannon or lamp hang from
 * its muzzle, so they follow it. One boss has two cannons on bones of its rig and two guns
 * besides; the other has a row of lamps, and a wider beam and a larger charge on its root.
 */
#include "bosses/mini/MiniBoss11.h"
#include "bosses/mini/MiniBoss14.h"
#include "engine/draw/Sprite.h"
#include "engine/patterns/ShotController.h"
#include "scenes/DrawOrder.h"
#include "scenes/bosses/BossBuilders.h"
#include "scenes/bosses/mini/MiniParts.h"
#include "session/effects/Props.h"

namespace hf {
namespace {

constexpr float kLampSpacing = 1.2f;

// A hidden picture that spins while it is shown.
Object& AddSpinner(Object& parent, Picture picture, float scale, float degreesPerSecond) {
    Object& spinner = parent.AddChild("Spinner").SetScale(scale).SetActive(false);
    spinner.Add<Sprite>(picture, kEnemyShotOrder);
    spinner.Add<Rotate>(degreesPerSecond);
    return spinner;
}

Object& AddCharge(Object& muzzle, Picture picture, float scale) { return AddSpinner(muzzle, picture, scale, 300.f); }

// The side completes both names: "L" gives the bone "muzzleL" and the gun name "gunL".
MiniBoss11::Cannon AddCannon(BossBody& body, const std::string& side) {
    Object& muzzle = body.root.AddChild("Muzzle");
    body.rig.Attach("muzzle" + side, muzzle);
    return {"gun" + side, muzzle, AddCharge(muzzle, "sheriff/charge", 1.f),
            AddBeam(muzzle, "boss_beams/crimson", 0.42f)};
}

MiniBoss14::Lamp AddLamp(Object& row, float x) {
    Object& muzzle = row.AddChild("Lamp", {x, -0.75f});
    muzzle.Add<Rig>("bosses/disco_lamp", "idle", kBossOrder + 1);
    return {muzzle, AddCharge(muzzle, "disco/charge", 0.55f), AddBeam(muzzle, "boss_beams/orchid", 0.3f)};
}

}  // namespace

void BuildMiniBoss11(BossBody& body) {
    auto& boss = AddMiniBoss<MiniBoss11>(body);
    body.file.Require("hop", boss.hop);
    body.file.Require("clock", boss.clock);
    boss.Boss = body.rig;
    boss.cannons = {AddCannon(body, "L"), AddCannon(body, "R")};
    boss.ctrl = AddGun(body.root, body.file["volley"]);
    boss.ctrl2 = AddGun(body.root, body.file["cluster"]);
    // Both guns answer to one look, so the volley and the cluster show the same attack.
    for (const auto& gun : {boss.ctrl, boss.ctrl2})
        gun->shotStarted.Connect(body.look, [&look = body.look](int) { look.Attack(); });
    KeepBarUpright(body.unit);
}

void BuildMiniBoss14(BossBody& body) {
    auto& boss = AddMiniBoss<MiniBoss14>(body);
    body.file.Require("clock", boss.clock);
    boss.Boss = body.rig;
    boss.ParentOfSmallLaze = body.root.AddChild("Lamps", {0.f, -1.f});
    // The places count up from -2, so the lamps stand at x = -2.4, -1.2, 0 and onwards; five of
    // them make a centred row.
    for (int place = -2; MiniBoss14::Lamp & lamp : boss.lamps)
        lamp = AddLamp(*boss.ParentOfSmallLaze, kLampSpacing * float(place++));
    boss.BigLine = AddBeam(body.root, "boss_beams/orchid", 0.7f);
    boss.Center = AddCharge(body.root, "disco/charge", 1.3f);
    // The minus sign turns it against the charges, which spin at 300.
    boss.Target = AddSpinner(body.root, "disco/mark", 1.f, -120.f);
}

}  // namespace hf
