/*
 * Draws a label from a cached layout, which is rebuilt when the text, the style or the box has
 * changed.
 */
#include "engine/ui/Text.h"

#include "engine/scene/Object.h"

namespace hf {

const TextLayout& Text::Layout() const {
    if (laidText != text || laidStyle != style || laidBox != object.Size()) {
        laidText = text;
        laidStyle = style;
        laidBox = object.Size();
        layout = TextLayout(text, style, laidBox);
    }
    return layout;
}

void Text::Draw(Painter& painter) {
    if (text.empty() || color.a <= 0.f) return;
    const Transform place =
        object.World().Scaled(object.PictureUnit()) * Transform::From(object.LocalRect().Centre(), 0.f, {1.f, 1.f});
    // Reaches a full size to each side of the centre, so overflowing text is not culled with its
    // rectangle.
    const Vec2 reach = glm::max(object.Size(), TextSize());
    if (painter.IsVisible(place.Bounds({-reach, reach}))) Layout().Draw(painter, place, color);
}

}  // namespace hf
