/*
 * Bends a linear share of time along a curve. A few accelerating functions serve as raw material:
 * `Out` turns one around and `InOut` joins both halves.
 */
#include "engine/tween/Ease.h"

#include "engine/base/Math.h"

namespace hf {
namespace {

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Sine(float t) { return 1.f - std::cos(t * kPi / 2.f); }
float Back(float t) { return t * t * (2.70158f * t - 1.70158f); }

float Out(float (*in)(float), float t) { return 1.f - in(1.f - t); }
// The second half mirrors the first: `Quad` at 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2.f * t) / 2.f : 1.f - in(2.f - 2.f * t) / 2.f; }

// A fall and three ever smaller arcs.
float Bounce(float t) {
    // Scaled so that the pieces meet at height 1 where x is 1, 2 and 2.5, and the last ends there
    // at 2.75.
    const float x = t * 2.75f;
    if (x < 1.f) return Quad(x);
    if (x < 2.f) return Quad(x - 1.5f) + 0.75f;
    if (x < 2.5f) return Quad(x - 2.25f) + 0.9375f;
    return Quad(x - 2.625f) + 0.984375f;
}

}  // namespace

float Eased(Ease ease, float t) {
    // Keeps the ends exact: the elastic formula alone would give about 1.0005 at 1.
    if (t <= 0.f || t >= 1.f) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::OutElastic: return 1.f - std::exp2(-10.f * t) * std::cos(t * 20.f * kPi / 3.f);
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

}  // namespace hf
