#pragma once

#include "engine/draw/Drawable.h"

namespace hf {

// A rectangle, centred on the object, over which a picture repeats and slides.
class ScrollingPicture : public Drawable {
public:
    Picture picture;
    Vec2 size{1.f, 1.f};
    // How many times the picture fits, and how far it is shifted, in pictures.
    Vec2 tiling{1.f, 1.f};
    Vec2 offset{};

    void Draw(Painter& painter) override;
};

}  // namespace hf
