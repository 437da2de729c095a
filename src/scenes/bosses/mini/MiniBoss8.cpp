/*
 * Builds a boss with two guns on muzzle bones of its rig, and with a target mark and a swarm of
 * drones that wait hidden among the loose parts.
 */
#include "bosses/mini/MiniBoss8.h"

#include "engine/draw/Sprite.h"
#include "engine/patterns/ShotController.h"
#include "scenes/DrawOrder.h"
#include "scenes/bosses/BossBuilders.h"
#include "scenes/bosses/mini/Hazards.h"
#include "scenes/bosses/mini/MiniParts.h"

namespace hf {
namespace {

ShotController& AddStinger(BossBody& body, const std::string& muzzle, const char* recoil) {
    ShotController& gun = AddGun(AddOnBone(body.rig, muzzle), body.file["linearShots"]);
    // Each shot plays the recoil of its own side once. The name is kept as a pointer, so callers
    // must pass one that lasts, such as a literal.
    gun.shotStarted.Connect(body.rig, [&rig = body.rig, recoil](int) { rig.Play(recoil, false); });
    return gun;
}

}  // namespace

void BuildMiniBoss8(BossBody& body) {
    auto& boss = AddMiniBoss<MiniBoss8>(body);
    boss.Boss = body.rig;
    boss.shotCtrls = {AddStinger(body, "muzzleL", "shootLeft"), AddStinger(body, "muzzleR", "shootRight")};

    Object& loose = AddLooseParts(body.root);
    boss.Target = loose.AddChild("Target").SetActive(false);
    boss.Target->Add<Sprite>("queen/mark", kEffectOrder);
    // The swarm gathers in the top corners, wherever the sweep has taken the boss.
    Object& swarm = loose.AddChild("Swarm", {0.f, 2.4f}).SetScale(0.75f);
    // The object is kept, not the rig, as it also holds the hit circle.
    for (Ref<Object>& drone : boss.twoTwin) drone = AddMinion(swarm, "bosses/queen_drone", 0.24f).object;
}

}  // namespace hf
