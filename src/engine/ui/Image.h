#pragma once

#include "engine/draw/Drawable.h"

namespace hf {

// A picture over its object's rectangle. A nine-slice picture keeps its borders; no picture gives plain colour.
class Image : public Drawable {
public:
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise };

    // An object without a rectangle gets the picture's size.
    explicit Image(Picture picture = {}, Color tint = {});

    Picture picture;
    // Fits a picture that is not nine-slice into the rectangle without stretching it.
    bool keepAspect = true;
    // The share that shows.
    float fillAmount = 1.f;
    Fill fill = Fill::FromLeft;

    void Draw(Painter& painter) override;
};

}  // namespace hf
