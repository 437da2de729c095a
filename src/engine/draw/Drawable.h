#pragma once

#include "engine/base/Color.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Component.h"

namespace hf {

// A component that shows something while it is live. In the world, drawables are drawn by rising `order`, and within
// one order as they were enabled. Under a canvas they are drawn by the canvas, in tree order, and lengths are canvas
// units.
class Drawable : public Component {
public:
    int order = 0;
    Color color;
    Blend blend = Blend::Normal;

    // Must change nothing that the game can see.
    virtual void Draw(Painter& painter) = 0;
    // Whether this is on the world's list rather than drawn by a canvas.
    virtual bool DrawsItself() const;

    // A subclass that overrides these calls them.
    void OnEnable() override;
    void OnDisable() override;

    // Draws the whole frame.
    static void DrawAll(Painter& painter);

private:
    int listIndex = -1;
    std::uint64_t enableSerial = 0;
};

}  // namespace hf
