/*
 * Gives the boss a ring of eight blades and a gun, and hands its behaviour the egg template and a
 * bomb picture to work with.
 */
#include "bosses/mini/MiniBoss6.h"

#include "engine/patterns/ShotController.h"
#include "scenes/bosses/BossBuilders.h"
#include "scenes/bosses/mini/Hazards.h"
#include "scenes/bosses/mini/MiniParts.h"
#include "scenes/session/Units.h"
#include "session/units/MoveInLine.h"

namespace hf {

void BuildMiniBoss6(BossBody& body) {
    auto& boss = AddMiniBoss<MiniBoss6>(body);
    boss.look = body.look;
    boss.ring = AddSawRing(body.root, 8, "clock/blade", 0.22f);
    boss.shotCtrl = AddGun(body.root, body.file["lockOnShots"]);
    boss.shot1 = EggTemplate();
    boss.bombPicture = "clock/bomb";
}

}  // namespace hf
