#pragma once

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>

namespace hf {

using Vec2 = glm::vec2;

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * (kPi / 180.f); }
constexpr float Degrees(float radians) { return radians * (180.f / kPi); }
constexpr float Clamp01(float value) { return value < 0.f ? 0.f : value > 1.f ? 1.f : value; }

// The value a share `t` of the way from `a` to `b`; `t` is held between 0 and 1.
template <class T>
constexpr T Lerp(T a, T b, float t) {
    return a + (b - a) * Clamp01(t);
}

// The unit vector at an angle: 0 degrees is right, 90 is up.
inline Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }
inline float AngleOf(Vec2 v) { return Degrees(std::atan2(v.y, v.x)); }

inline Vec2 Rotated(Vec2 v, float degrees) {
    const Vec2 d = Direction(degrees);
    return {v.x * d.x - v.y * d.y, v.x * d.y + v.y * d.x};
}

// The unit vector along `v`, or zero when `v` is too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec2{};
}

// The shortest turn from one angle to another, between -180 and 180.
inline float AngleBetween(float from, float to) { return std::remainder(to - from, 360.f); }
inline float LerpAngle(float from, float to, float t) { return from + AngleBetween(from, to) * Clamp01(t); }

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    return glm::distance(from, to) <= step ? to : from + Normalized(to - from) * step;
}

struct Rect {
    Vec2 min{};
    Vec2 max{};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
};

// An affine map of the plane: where the two axes and the origin go.
struct Transform {
    Vec2 x{1.f, 0.f};
    Vec2 y{0.f, 1.f};
    Vec2 origin{};

    static Transform From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 d = degrees == 0.f ? Vec2{1.f, 0.f} : Direction(degrees);
        return {d * scale.x, Vec2{-d.y, d.x} * scale.y, position};
    }

    Vec2 Vector(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    Vec2 Point(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
    Transform operator*(const Transform& inner) const {
        return {Vector(inner.x), Vector(inner.y), Point(inner.origin)};
    }
    Transform Scaled(float factor) const { return {x * factor, y * factor, origin}; }

    // The point that `Point` maps to `p`; the origin when the map has collapsed.
    Vec2 InversePoint(Vec2 p) const {
        const float determinant = x.x * y.y - x.y * y.x;
        if (determinant == 0.f) return {};
        const Vec2 d = p - origin;
        return Vec2{d.x * y.y - d.y * y.x, x.x * d.y - x.y * d.x} / determinant;
    }

    // The upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const {
        const Vec2 centre = Point(rect.Centre());
        const Vec2 half = (glm::abs(x) * rect.Size().x + glm::abs(y) * rect.Size().y) * 0.5f;
        return {centre - half, centre + half};
    }
};

}  // namespace hf
