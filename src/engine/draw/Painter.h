#pragma once

#include <array>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/draw/Picture.h"

namespace hf {

enum class Blend { Normal, Additive };

// Collects the quads of one frame into batches. Positions are world positions.
class Painter {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;  // Shares of the picture: (0, 0) is its bottom left.
        Color color;
    };

    // Multiplies the alpha of everything drawn; groups set it and put it back.
    float opacity = 1.f;

    // The whole picture around its pivot; `transform` takes picture units to the world.
    void Draw(Picture picture, const Transform& transform, Color color, Blend blend = Blend::Normal);
    // The part `uv` of the picture, stretched over `area` of the transform's space.
    void DrawPart(Picture picture, const Rect& uv, const Transform& transform, const Rect& area, Color color,
                  Blend blend = Blend::Normal);
    // Corners in order around the quad; two may coincide.
    void DrawQuad(Picture picture, const std::array<Corner, 4>& corners, Blend blend = Blend::Normal);

    // Cuts what follows to an upright world rectangle, within the clip already in force.
    void PushClip(const Rect& area);
    void PopClip();
    // Whether something within these world bounds can show, given the screen and the clip.
    bool IsVisible(const Rect& bounds) const;

    // Whether what follows is seen through the camera, as the world is, or fixed to the screen. True at first.
    void FollowCamera(bool follow);
};

}  // namespace hf
