#pragma once

#include "engine/draw/Drawable.h"

namespace hf {

// One picture at its drawn size, with its pivot on the object.
class Sprite : public Drawable {
public:
    explicit Sprite(Picture picture = {}, int drawOrder = 0) : picture(picture) { order = drawOrder; }

    Picture picture;
    bool flipX = false;
    bool flipY = false;
    // From 0 to 1: how much it is brightened, for a hit.
    float flash = 0.f;

    void Draw(Painter& painter) override;
};

}  // namespace hf
