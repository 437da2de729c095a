/*
 * Builds a boss with two lasers, two firing points on its hands and a volley of hidden mines that
 * each carry a gun.
 */
#include "bosses/mini/MiniBoss12.h"

#include "engine/patterns/ShotController.h"
#include "scenes/bosses/BossBuilders.h"
#include "scenes/bosses/mini/Hazards.h"
#include "scenes/bosses/mini/MiniParts.h"

namespace hf {
namespace {

MiniBoss12::Laser AddLaser(BossBody& body, const std::string& side, Picture picture) {
    // The beam is on the root, while its lens and spot ride on bones: side "L" takes "lensL" and
    // "spotL".
    return {AddBeam(body.root, picture, 0.42f), AddOnBone(body.rig, "lens" + side), AddOnBone(body.rig, "spot" + side)};
}

}  // namespace

void BuildMiniBoss12(BossBody& body) {
    auto& boss = AddMiniBoss<MiniBoss12>(body);
    boss.Boss = body.rig;
    body.file.Require("drift", boss.drift);
    body.file.Require("Firerate", boss.Firerate);
    boss.PositionFire = {AddOnBone(body.rig, "handL"), AddOnBone(body.rig, "handR")};
    boss.lazetrai = AddLaser(body, "L", "boss_beams/orchid");
    boss.lazephai = AddLaser(body, "R", "boss_beams/crimson");

    Object& loose = AddLooseParts(body.root);
    for (int i = 0; i < MiniBoss12::kVolley; ++i) {
        boss.BigBullet[i] = AddHazard(loose, "kraken/mine", 0.22f).SetActive(false);
        // The gun is a child of the mine, so its burst starts where the mine has got to.
        boss.shotCtrls[i] = AddGun(*boss.BigBullet[i], body.file["burst"]);
    }
}

}  // namespace hf
