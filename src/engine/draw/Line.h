#pragma once

#include <vector>

#include "engine/draw/Drawable.h"

namespace hf {

// A ribbon through points. The picture's x runs along it.
class Line : public Drawable {
public:
    std::vector<Vec2> points;
    // False: the points and the width are in the object's space.
    bool worldSpace = true;
    float width = 0.1f;
    // Plain colour without one.
    Picture picture;
    // How many times the picture fits along the line, and how far it is shifted, in pictures.
    float tiling = 1.f;
    float offset = 0.f;

    void Draw(Painter& painter) override;
};

}  // namespace hf
