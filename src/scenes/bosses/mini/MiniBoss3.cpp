/*
 * Builds a boss with a stock of small bodies, made hidden in advance. Each is a unit of its own
 * with a rig, a solid circle and a body that takes its drag from the file, and has a puff of
 * feathers to go with it. They lie among the loose parts, so the boss's moves don't carry them.
 */
#include "bosses/mini/MiniBoss3.h"

#include "bosses/Controler_heart_image.h"
#include "engine/contacts/Body.h"
#include "engine/draw/Particles.h"
#include "scenes/DrawOrder.h"
#include "scenes/bosses/BossBuilders.h"
#include "scenes/bosses/mini/Hazards.h"
#include "scenes/bosses/mini/MiniParts.h"

namespace hf {
namespace {

Object& AddPuff(Object& parent) {
    auto& feathers = parent.AddChild("Puff").SetActive(false).Add<Particles>();
    feathers.order = kEffectOrder;
    feathers.pictures = {"boss_blast/quill", "effects/puff"};
    feathers.burst = 16;
    feathers.lifetime = {0.3f, 0.5f};
    feathers.speed = {1.f, 3.5f};
    feathers.size = {0.5f, 0.9f};
    feathers.rotation = {0.f, 360.f};
    return feathers.object;
}

MiniBoss3_small_Boss& AddSmallBody(Object& parent, float drag) {
    Object& ball = parent.AddChild("SmallBody").SetActive(false);
    auto& small = ball.Add<MiniBoss3_small_Boss>();
    small.rig = ball.Add<Rig>("bosses/sumo_pupil", "idle", kEnemyOrder);
    small.done = AddBossPart(ball, 0.27f, 0.5f, &*small.rig);
    small.done->specialBoss = SpecialBoss::ChildrMiniBoss3;
    // AddBossPart has made the collider, so this can't come earlier.
    small.done->Mycollider2D->solid = true;
    small.rigidbody2 = ball.Add<Body>();
    small.rigidbody2->drag = drag;
    // Beside the ball, not on it, so that hiding the ball doesn't hide the puff.
    small.effect = AddPuff(parent);
    // The heart component is on the fill, so this scales the frame around it too.
    small.done->controler_heart->object.Parent()->SetScale(0.6f);
    KeepBarUpright(*small.done);
    return small;
}

}  // namespace

void BuildMiniBoss3(BossBody& body) {
    auto& boss = AddMiniBoss<MiniBoss3>(body);
    boss.skeleton = body.rig;
    boss.Ga = body.root.AddChild("Ga", {0.f, -0.7f});
    body.file.Require("Force", boss.Force);
    Object& loose = AddLooseParts(body.root);
    for (auto& small : boss.MiniBoss3SmallBosses) small = AddSmallBody(loose, body.file["drag"].Float());
}

}  // namespace hf
