#include "bosses/mini/MiniBoss2.h"

#include "engine/patterns/ShotController.h"
#include "scenes/bosses/BossBuilders.h"
#include "scenes/bosses/mini/Hazards.h"
#include "scenes/bosses/mini/MiniParts.h"

namespace hf {

void BuildMiniBoss2(BossBody& body) {
    auto& boss = AddMiniBoss<MiniBoss2>(body);
    boss.look = body.look;
    boss.shotCtrl = AddGun(body.root, body.file["nwayShots"]);
    // They line up across the screen, wherever the sweep has stopped.
    Object& loose = AddLooseParts(body.root);
    for (Ref<Rig>& chick : boss.twoTwin) chick = AddMinion(loose, "bosses/clutch_chick", 0.2f);
}

}  // namespace hf
