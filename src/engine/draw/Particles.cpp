/*
 * Emits short-lived pictures, moves and ages them, and draws them until their lifetimes run out.
 * `Play` arms the emitter and fires the burst; each update then advances the living particles
 * before it emits what the rate owes. A new particle therefore keeps age zero until the next
 * update, and while it does, it takes the object's current transform in place of its stored one.
 */
#include "engine/draw/Particles.h"

#include "engine/base/Random.h"
#include "engine/scene/Object.h"

namespace hf {
namespace {

float Pick(Particles::Span span) { return Random::looks.Range(span.low, span.high); }

}  // namespace

void Particles::Play() {
    // A burst without rate or loop never counts as emitting; `IsPlaying` stays true through its
    // living particles.
    emitting = rate > 0.f || loop;
    elapsed = owed = 0.f;
    Emit(burst);
}

void Particles::Stop() { emitting = false; }

void Particles::Clear() {
    Stop();
    particles.clear();
}

void Particles::Emit(int count) {
    if (pictures.empty()) return;
    for (int i = 0; i < count; ++i) {
        particles.push_back({.picture = pictures[std::size_t(Random::looks.Range(0, int(pictures.size())))],
                             .birthplace = object.World(),
                             .position = area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})},
                             .velocity = Direction(Pick(direction)),
                             .age = 0.f,
                             .lifetime = Pick(lifetime),
                             .size = Pick(size),
                             .rotation = Pick(rotation),
                             .spin = Pick(spin)});
        particles.back().velocity *= Pick(speed);
    }
}

bool Particles::IsPlaying() const { return emitting || !particles.empty(); }

int Particles::Count() const { return int(particles.size()); }

void Particles::OnEnable() {
    Drawable::OnEnable();
    if (playOnEnable) Play();
}

void Particles::OnDisable() {
    Drawable::OnDisable();
    Clear();
}

void Particles::OnUpdate() {
    const float seconds = realTime ? Time::kStep : Time::Delta();
    Advance(seconds);
    if (!emitting) return;
    // The fraction carries over: at rate 25 and steps of 0.05 s, 1.25 is owed, one is emitted and
    // 0.25 kept, so every fourth step emits two.
    owed += rate * seconds;
    Emit(int(owed));
    owed = glm::fract(owed);
    elapsed += seconds;
    if (elapsed + kTimeSlack < duration) return;
    emitting = loop;
    elapsed = 0.f;
    if (loop) Emit(burst);
}

void Particles::Advance(float seconds) {
    if (particles.empty()) return;
    // Down stays down when the emitter is turned.
    const Vec2 pull = Rotated(gravity, -object.Rotation()) * seconds;
    // Exponential, so that the loss over a given time does not depend on how it is cut into steps.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        // Whoever spawns an effect may still place and scale it after its first burst.
        if (particle.age == 0.f) particle.birthplace = object.World();
        particle.age += seconds;
        particle.velocity = (particle.velocity + pull) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void Particles::Draw(Painter& painter) {
    const float unit = object.PictureUnit();
    for (const Particle& particle : particles) {
        // A lifetime of zero counts as its end, which avoids dividing by zero.
        const float life = particle.lifetime > 0.f ? particle.age / particle.lifetime : 1.f;
        // A picture's top points up, at 90 degrees, so motion straight up needs no turn.
        const float angle = faceMotion ? AngleOf(particle.velocity) - 90.f : particle.rotation;
        const Vec2 scale(unit * particle.size * Lerp(1.f, endSize, life));
        const Transform& space = followsObject || particle.age == 0.f ? object.World() : particle.birthplace;
        painter.Draw(particle.picture, space * Transform::From(particle.position, angle, scale),
                     color * Lerp(kWhite, endColor, life), blend);
    }
}

}  // namespace hf
