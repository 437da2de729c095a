/*
 * Gives the boss one bomb, which waits hidden in a bay 0.85 below the root's origin, and a gun for
 * the burst.
 */
#include "bosses/mini/MiniBoss7.h"

#include "engine/patterns/ShotController.h"
#include "scenes/bosses/BossBuilders.h"
#include "scenes/bosses/mini/Hazards.h"
#include "scenes/bosses/mini/MiniParts.h"

namespace hf {

void BuildMiniBoss7(BossBody& body) {
    auto& boss = AddMiniBoss<MiniBoss7>(body);
    boss.skeletonAnimation = body.rig;
    Object& bay = body.root.AddChild("BombBay", {0.f, -0.85f});
    boss.BuletType1 = AddHazard(bay, "blimp/bomb", 0.2f).SetActive(false);
    boss.ctrl = AddGun(body.root, body.file["burst"]);
}

}  // namespace hf
