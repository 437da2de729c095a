#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Object.h"

// Vector mathematics, shown by moving objects. The world is flat, so an object shows the x and y of a result.
namespace hf::examples {

using Vec3 = glm::vec3;

// Logs "close" while it points within 5 degrees of `target`.
struct AngleExample : Component {
    Ref<Object> target;
    float angle = 0.f;
    void OnUpdate() override;
};

// Puts `D` at the normal of the triangle `a`, `B`, `C`. `KQ` and `KQ2` are the results for the three plain vectors.
struct Cross : Component {
    Ref<Object> B, C, D;
    Vec3 a{}, b{}, c{}, KQ{}, KQ2{};
    static Vec3 GetNormal(Vec3 first, Vec3 second, Vec3 third);
    void OnUpdate() override;
};

// Follows the pointer, no further than `radius` from `centerPt`.
struct ExampleClass : Component {
    Vec2 Target{}, equa{}, centerPt{}, offset{};
    float radius = 1.f;
    void OnStart() override { LogTarget(); }
    void OnUpdate() override;
    void LogTarget();
};

// Puts `D` at the sum of `B` and `C`. `kc` is its length, and `k` their dot product.
struct ExampleDot : Component {
    Ref<Object> B, C, D;
    float kc = 0.f, k = 0.f;
    void OnUpdate() override;
};

// Puts `C` the share `speed` of the way from `A` to `B`.
struct Lerp : Component {
    Ref<Object> A, B, C;
    float speed = 0.f;
    void OnUpdate() override;
};

// Makes its vectors unit length and perpendicular.
struct OrthoNormalize : Component {
    Vec3 A{1.f, 0.f, 0.f}, B{0.f, 1.f, 0.f}, C{0.f, 0.f, 1.f};
    void OnUpdate() override;
};

// Puts `C` at `A`, reflected in the plane whose normal is `B`.
struct Reflect : Component {
    Ref<Object> A, B, C;
    void OnUpdate() override;
};

// Puts `C` halfway along the arc from `A` to `B` about the origin.
struct Selrp : Component {
    Ref<Object> A, B, C;
    void OnUpdate() override;
};

// Projects `A` onto the direction `B`, into `C`, and `A2` onto the plane whose normal is `B2`, into `C2`.
struct Vector3_project : Component {
    Ref<Object> A, B, C, A2, B2, C2;
    Vec3 vector{}, onNormal{}, Project{};
    void OnUpdate() override;
};

}  // namespace hf::examples
