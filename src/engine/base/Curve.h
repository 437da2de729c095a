#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace hf {

// A function drawn smoothly through keys (x, y), sorted by x, and level beyond its ends.
struct Curve {
    std::vector<Vec2> keys{{0.f, 0.f}, {1.f, 1.f}};

    float Evaluate(float x) const;
};

}  // namespace hf
