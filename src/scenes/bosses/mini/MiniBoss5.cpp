/*
 * Gives the boss a ring of five blades and an empty holder on the root for its behaviour to use.
 */
#include "bosses/mini/MiniBoss5.h"

#include "scenes/bosses/BossBuilders.h"
#include "scenes/bosses/mini/Hazards.h"
#include "scenes/bosses/mini/MiniParts.h"

namespace hf {

void BuildMiniBoss5(BossBody& body) {
    auto& boss = AddMiniBoss<MiniBoss5>(body);
    boss.look = body.look;
    boss.ring = AddSawRing(body.root, 5, "chef/blade", 0.24f);
    boss.AllBullet = body.root.AddChild("AllBullet");
}

}  // namespace hf
