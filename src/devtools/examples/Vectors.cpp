/*
 * Recomputes vector results on each update from the current positions of objects, and shows them
 * by moving another object. Plain vector fields get the same treatment where three dimensions
 * matter. The small helpers at the top settle the zero-length cases for the components that use
 * them.
 */
#include "devtools/examples/Vectors.h"

#include <spdlog/spdlog.h>

#include <glm/geometric.hpp>
#include <limits>

#include "engine/draw/Camera.h"
#include "engine/input/Input.h"

namespace hf::examples {
namespace {

Vec3 InSpace(const Object& object) { return {object.Position(), 0.f}; }

template <class V>
V Projected(V vector, V direction) {
    // Only a zero direction falls under the limit, and it gives a zero vector instead of a
    // division by zero. For (3, 4) onto (2, 0), the dot product is 6 and the square 4, so the
    // result is (3, 0).
    const float squared = glm::dot(direction, direction);
    return squared < std::numeric_limits<float>::denorm_min() ? V{} : direction * glm::dot(vector, direction) / squared;
}

// Steps from the origin towards the vector, so a shorter one is unchanged: (6, 8) cut to 5 becomes
// (3, 4).
Vec2 Shortened(Vec2 vector, float length) { return MoveTowards({}, vector, length); }

Vec3 Unit(Vec3 vector) { return glm::length(vector) > 1e-5f ? glm::normalize(vector) : Vec3{}; }

}  // namespace

void AngleExample::OnUpdate() {
    const Vec2 way = target->Position() - object.Position();
    // A target at the same place has no direction; it counts as angle 0, and so as close.
    angle = glm::length(way) < 1e-15f ? 0.f : std::abs(AngleBetween(AngleOf(object.Up()), AngleOf(way)));
    if (angle < 5.f) spdlog::info("close");
}

// The result is not unit length: it is twice the triangle's area long, and swapping the last two
// points flips it.
Vec3 Cross::GetNormal(Vec3 first, Vec3 second, Vec3 third) { return glm::cross(second - first, third - first); }

void Cross::OnUpdate() {
    // `B` and `C` lie at z 0, so when `a` does too the normal has only a z part, and `D` goes to
    // the origin.
    D->SetPosition(Vec2(GetNormal(a, InSpace(*B), InSpace(*C))));
    KQ = GetNormal(a, b, c);
    KQ2 = glm::cross(b, c);
}

void ExampleClass::LogTarget() {
    equa = Shortened(Target, 1000.f);
    spdlog::info("({}, {})", equa.x, equa.y);
}

void ExampleClass::OnUpdate() {
    LogTarget();
    // The last touch is remembered, so the object stays put when the finger lifts.
    if (!Input::Touches().empty()) offset = Camera::ToWorld(Input::Touches().front().position);
    object.SetPosition(centerPt + Shortened(offset, radius));
}

void ExampleDot::OnUpdate() {
    D->SetPosition(B->Position() + C->Position());
    kc = glm::length(D->Position());
    k = glm::dot(B->Position(), C->Position());
}

void Lerp::OnUpdate() { C->SetPosition(hf::Lerp(A->Position(), B->Position(), speed)); }

void OrthoNormalize::OnUpdate() {
    A = Unit(A);
    // The order matters: `A` keeps its direction, `B` loses its part along `A`, and `C` loses
    // both. A `B` parallel to `A` ends as zero.
    B = Unit(B - Projected(B, A));
    C = Unit(C - Projected(C, A) - Projected(C, B));
}

void Reflect::OnUpdate() { C->SetPosition(glm::reflect(A->Position(), B->Position())); }

void Selrp::OnUpdate() {
    const Vec2 from = A->Position(), to = B->Position();
    // The length is the mean of the two: from (2, 0) to (0, 4), the result is 3 long at 45
    // degrees.
    const float length = (glm::length(from) + glm::length(to)) / 2.f;
    C->SetPosition(Direction(LerpAngle(AngleOf(from), AngleOf(to), 0.5f)) * length);
}

void Vector3_project::OnUpdate() {
    Project = Projected(vector, onNormal);
    C->SetPosition(Projected(A->Position(), B->Position()));
    C2->SetPosition(A2->Position() - Projected(A2->Position(), B2->Position()));
}

}  // namespace hf::examples
