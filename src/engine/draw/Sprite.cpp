/*
 * Draws a picture at its object's place, mirrored about its pivot by negating an axis.
 */
#include "engine/draw/Sprite.h"

#include "engine/scene/Object.h"

namespace hf {

void Sprite::Draw(Painter& painter) {
    Transform transform = object.World().Scaled(object.PictureUnit());
    if (flipX) transform.x = -transform.x;
    if (flipY) transform.y = -transform.y;
    painter.Draw(picture, transform, color, blend);
    // Scaled by the sprite's alpha, so that a faded one flashes faintly too.
    if (flash > 0.f) painter.Draw(picture, transform, kWhite.WithAlpha(flash * color.a), Blend::Additive);
}

}  // namespace hf
