#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace hf {

using Points = std::vector<Vec2>;

// `count` numbers, `step` apart.
std::vector<float> Steps(float first, float step, int count);
Points Column(float x, const std::vector<float>& rows);
// Evenly counter-clockwise round a circle, from an angle in radians.
Points Ring(int count, float radius, float firstAngle = 0.f, Vec2 centre = {});
// The three innermost shells of a honeycomb; the outer one has twice `quantity` points.
std::vector<Points> HoneycombShells(int quantity, float spacing, Vec2 centre = {});

Points Joined(std::initializer_list<Points> parts);
// Each point times `factor`, plus `offset`.
Points Mapped(Points points, Vec2 factor, Vec2 offset = {});
inline Points Mirrored(Points points) { return Mapped(std::move(points), {-1.f, 1.f}); }
// The same round of points, begun at index `Sort`.
Points Way2(int Sort, Points input);

}  // namespace hf
