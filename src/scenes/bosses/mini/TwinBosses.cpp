/*
 * Builds two mini-bosses that each fight as a pair of twins. AddTwins hides the body's own rig and
 * gives each twin a rig and a part that can be hit, read from the "twins" row. The builders then
 * add what differs: two guns for each twin and a line on the first, or a set of blades and an egg
 * template. AddTwins has to run first, because the guns hang from the twins' bodies and the line
 * from a twin's unit.
 */
#include "bosses/mini/MiniBoss10.h"
#include "bosses/mini/MiniBoss9.h"
#include "engine/draw/Line.h"
#include "engine/draw/Sprite.h"
#include "engine/patterns/ShotController.h"
#include "scenes/DrawOrder.h"
#include "scenes/bosses/BossBuilders.h"
#include "scenes/bosses/mini/MiniParts.h"
#include "scenes/session/Units.h"
#include "session/Layers.h"
#include "session/Tags.h"
#include "session/units/Done_DestroyByContact_For_Bullet.h"

namespace hf {
namespace {

// The file's own rig shows both twins, for the portrait. In the fight each has one for itself.
void AddTwins(BossBody& body, Twins& twins) {
    body.rig.object.SetActive(false);
    body.unit.ScaleExplosion = 0.8f;
    const Data file = body.file["twins"];
    for (int index = 0; Twins::Twin & twin : twins.TwentBoss) {
        // Twin 0 stands at x = 1 and twin 1 at x = -1. The index moves on only where the skin is
        // read, so the side and the skin come from the same number.
        Object& object = body.root.AddChild("Twin", {index == 0 ? 1.f : -1.f, 0.f});
        twin.rig = object.Add<Rig>(file["rig"].String(), "idle", kBossOrder);
        twin.rig->SetSkin(file["skins"][index++].String());
        twin.unit = AddBossPart(object, file["radius"].Float(), file["barY"].Float(), twin.rig.Get());
        twin.unit->isCanBeDead = false;
        // The exchange takes the value out of the unit and leaves it empty there. Both twins write
        // to one shared field, so the second twin's value is the one that stays.
        twins.partical = std::exchange(twin.unit->phatnoRecicle, {});
    }
}

// Blades are made ahead and switched off, one for each slot of the boss, as children of the root
// and not from a template.
Object& AddBlade(Object& root) {
    Object& blade = root.AddChild("Blade").SetActive(false);
    blade.tag = Tag::kEnemyShot;
    blade.Add<Sprite>("ninja/shuriken", kEnemyShotOrder);
    blade.Add<Collider>(kEnemyShotLayer, 0.27f);
    blade.Add<Done_DestroyByContact_For_Bullet>().DontRecicle = true;
    return blade;
}

}  // namespace

void BuildMiniBoss9(BossBody& body) {
    auto& boss = AddMiniBoss<MiniBoss9>(body);
    AddTwins(body, boss.twins);
    for (int twin = 0; twin < 2; ++twin) {
        boss.shotCtrls.at(twin) = AddGun(boss.twins[twin].Body(), body.file["survivorShots"]);
        boss.OnTwoBoss.at(twin) = AddGun(boss.twins[twin].Body(), body.file["pairShots"]);
    }

    Done_DestroyByContact& source = *boss.twins[0].unit;
    source.line = source.object.Add<Line>();
    source.line->order = kBossOrder - 1;
    source.line->width = 0.5f;
    source.SetTextureOffset = -2.5f;
    boss.material = {"dynamo/arc", "dynamo/tether"};
    // The first mask takes in the player's layer alone. The second is zero, which takes in no
    // layer.
    boss.layerMasks = {MaskOf(kPlayerLayer), 0};
}

void BuildMiniBoss10(BossBody& body) {
    auto& boss = AddMiniBoss<MiniBoss10>(body);
    AddTwins(body, boss.twins);
    for (auto& blade : boss.bullet) blade = AddBlade(body.root);
    boss.moveIn = EggTemplate();
    boss.Dan = "boss_shots/egg";
}

}  // namespace hf
