/*
 * Builds a boss with a looping gun and a set of missiles that wait hidden under a holder of their
 * own. A missile is a unit with a hit circle, a reduced health bar and a body, and it links back
 * to the boss.
 */
#include "bosses/mini/MiniBoss13.h"

#include "bosses/mini/BulleBoss13.h"
#include "bosses/mini/Steady.h"
#include "engine/contacts/Body.h"
#include "engine/patterns/ShotController.h"
#include "scenes/DrawOrder.h"
#include "scenes/bosses/BossBuilders.h"
#include "scenes/bosses/mini/MiniParts.h"
#include "scenes/session/Effects.h"

namespace hf {
namespace {

BulleBoss13& AddMissile(Object& parent, int heading) {
    Object& object = parent.AddChild("Missile").SetActive(false);
    // The rig needs no turn at a heading of 90 degrees, so 270 turns it by 180. The outer object
    // isn't turned here.
    Object& hull = object.AddChild("Rig").SetLocalRotation(float(heading) - 90.f);
    auto& rig = hull.Add<Rig>("bosses/baron_missile", "idle", kEnemyShotOrder);

    Done_DestroyByContact& unit = AddBossPart(object, 0.24f, 0.62f, &rig);
    unit.isBoss = unit.isEnemy = unit.isCanBeDead = false;
    unit.phatnoRecicle = EffectTemplate("wreck");
    unit.ScaleExplosion = 0.35f;
    // AddBossPart has made this child, so it must run first.
    Object& bar = *object.FindChild("HealthBar");
    bar.SetScale(bar.Scale() * 0.55f);
    KeepBarUpright(unit);

    auto& missile = object.Add<BulleBoss13>();
    missile.rb = object.Add<Body>();
    missile.Mau = unit;
    missile.gocbay = heading;
    return missile;
}

}  // namespace

void BuildMiniBoss13(BossBody& body) {
    auto& boss = AddMiniBoss<MiniBoss13>(body);
    body.file.Require("Firerate", boss.Firerate);
    body.file.Require("Firerate2", boss.Firerate2);
    boss.ctrl = AddGun(body.root, body.file["shots"], true);
    boss.Boss = body.rig;
    boss.boneNames = {"gunL", "gunR"};

    // The missiles go with the boss, but the sweep must not drag them along.
    Object& sky = body.root.AddChild("Missiles");
    sky.Add<Steady>().staysAtOrigin = true;
    for (int i = 0; auto& missile : boss.bulleBoss13s) {
        // The file's list needs a heading for each missile, taken in order.
        missile = AddMissile(sky, body.file["gocbay"][i++].Int());
        missile->boss13 = boss;
    }
}

}  // namespace hf
