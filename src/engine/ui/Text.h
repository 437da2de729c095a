#pragma once

#include <string>

#include "engine/draw/Drawable.h"
#include "engine/draw/TextLayout.h"

namespace hf {

// A label in its object's rectangle. It also works on a world object; its size and box are canvas units there too.
class Text : public Drawable {
public:
    explicit Text(std::string text = {}, TextStyle style = {}) : text(std::move(text)), style(style) {}

    std::string text;
    TextStyle style;

    Vec2 TextSize() const { return Layout().Size(); }
    bool Overflows() const { return Layout().Overflows(); }

    void Draw(Painter& painter) override;

private:
    const TextLayout& Layout() const;

    // The last layout, and what it was made from.
    mutable TextLayout layout;
    mutable std::string laidText;
    mutable TextStyle laidStyle;
    mutable Vec2 laidBox{-1.f, -1.f};
};

}  // namespace hf
