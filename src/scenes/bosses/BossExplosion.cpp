/*
 * Assembles the explosion from four particle layers on one object, which share a draw order and a
 * random starting turn. AddLayer sets up a still layer with one picture, and Build then overrides
 * what differs for the fire and the quills.
 */
#include "scenes/bosses/BossExplosion.h"

#include "engine/draw/Particles.h"
#include "scenes/DrawOrder.h"
#include "session/effects/ReciclePartical.h"

namespace hf {
namespace {

Particles& AddLayer(Object& root, Picture picture, int burst, Particles::Span lifetime, float endSize) {
    auto& layer = root.Add<Particles>();
    layer.order = kEffectOrder;
    layer.pictures = {picture};
    layer.burst = burst;
    layer.lifetime = lifetime;
    layer.endSize = endSize;
    layer.speed = {0.f};
    layer.rotation = {0.f, 360.f};
    return layer;
}

void Build(Object& root) {
    // Longer than the layers need: a quill lives at most 2.2 s, and the last puff is gone by 0.8 +
    // 0.8 = 1.6 s.
    root.Add<ReciclePartical>().timeToRecylce = 2.4f;

    Particles& fire = AddLayer(root, "boss_blast/puff", 12, {0.45f, 0.8f}, 2.f);
    fire.rate = 26.f;
    fire.duration = 0.8f;
    fire.area = {2.2f, 1.9f};
    fire.size = {0.5f, 1.1f};
    fire.speed = {0.2f, 1.f};

    // The flash and the waves keep zero speed, so they grow in place.
    AddLayer(root, "boss_blast/flash", 1, {0.45f}, 3.f).blend = Blend::Additive;
    AddLayer(root, "boss_blast/wave", 2, {0.5f, 0.9f}, 6.f).blend = Blend::Additive;

    Particles& feathers = AddLayer(root, "boss_blast/quill", 44, {1.2f, 2.2f}, 0.8f);
    feathers.area = {1.4f, 1.2f};
    feathers.size = {0.7f, 1.3f};
    feathers.speed = {2.f, 8.f};
    feathers.drag = 2.4f;
    feathers.gravity = {0.f, -2.f};
    feathers.spin = {-240.f, 240.f};
}

}  // namespace

Template<ReciclePartical> BossExplosionTemplate() {
    static const Template<ReciclePartical> explosion("BossExplosion", Build);
    return explosion;
}

}  // namespace hf
