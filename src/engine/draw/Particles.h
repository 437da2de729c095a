#pragma once

#include <vector>

#include "engine/draw/Drawable.h"

namespace hf {

// An emitter of short-lived pictures, drawn from the looks' random stream. Lengths are in the object's space.
class Particles : public Drawable {
public:
    // Each particle draws its own value between the two ends.
    struct Span {
        float low = 0.f;
        float high = low;
    };

    // Each particle takes one of these.
    std::vector<Picture> pictures;
    int burst = 0;         // Emitted at once by `Play`.
    float rate = 0.f;      // Emitted each second while it plays.
    float duration = 1.f;  // How long it plays, unless it loops.
    bool loop = false;
    bool playOnEnable = true;
    bool followsObject = false;  // False: particles stay where they were emitted.
    bool realTime = false;

    Vec2 area{};  // Particles start in a box of this size.
    Span lifetime{0.5f};
    Span speed{1.f};
    Span direction{0.f, 360.f};
    Span size{1.f};  // A factor on the picture's size.
    Span rotation{0.f};
    Span spin{0.f};
    bool faceMotion = false;  // The picture's top points along the velocity.
    Vec2 gravity{};
    float drag = 0.f;
    // Factors on size and colour, reached at the end of a particle's life.
    float endSize = 1.f;
    Color endColor{1.f, 1.f, 1.f, 0.f};

    void Play();
    // Stops emitting; `Clear` also removes the particles.
    void Stop();
    void Clear();
    void Emit(int count);
    bool IsPlaying() const;
    int Count() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Draw(Painter& painter) override;

private:
    struct Particle {
        Picture picture;
        Transform birthplace;  // The object's space when it was emitted.
        Vec2 position, velocity;
        float age, lifetime, size, rotation, spin;
    };

    void Advance(float seconds);

    std::vector<Particle> particles;
    bool emitting = false;
    float elapsed = 0.f;
    float owed = 0.f;  // The fraction of a particle that `rate` has not yet emitted.
};

}  // namespace hf
