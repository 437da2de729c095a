/*
 * Builds a boss that has a stock of clubs for each hand. The palms follow bones of the rig, and
 * the clubs wait hidden among the loose parts, with bodies whose gravity comes from the file.
 */
#include "bosses/mini/MiniBoss4.h"

#include "bosses/Controler_heart_image.h"
#include "engine/contacts/Body.h"
#include "engine/ui/Image.h"
#include "scenes/bosses/BossBuilders.h"
#include "scenes/bosses/mini/Hazards.h"
#include "scenes/bosses/mini/MiniParts.h"

namespace hf {
namespace {

MiniBoss4::Hand AddHand(BossBody& body, const std::string& bone, Object& loose) {
    MiniBoss4::Hand hand;
    hand.palm = AddOnBone(body.rig, bone);
    for (Ref<Body>& club : hand.Cole) {
        club = AddHazard(loose, "conjurer/club", 0.14f).SetActive(false).Add<Body>();
        body.file.Require("gravityScale", club->gravityScale);
    }
    return hand;
}

}  // namespace

void BuildMiniBoss4(BossBody& body) {
    // The body hangs below the unit, whose highest place would put its hat and its bar off the screen.
    body.rig.object.SetLocalPosition(body.unit.Mycollider2D->offset);

    auto& boss = AddMiniBoss<MiniBoss4>(body);
    boss.Boss = body.rig;
    boss.AllBullet = AddLooseParts(body.root);
    // The holder has to be set before the hands, which put their clubs in it.
    boss.tayphai = AddHand(body, "handR", *boss.AllBullet);
    boss.taytrai = AddHand(body, "handL", *boss.AllBullet);
    body.file.Require("Speed_angle", boss.Speed_angle);
    // The heart component is on the fill, so the search starts at its parent, the frame.
    for (Image* picture : body.unit.controler_heart->object.Parent()->FindAllInChildren<Image>())
        boss.mau.emplace_back(picture);
}

}  // namespace hf
