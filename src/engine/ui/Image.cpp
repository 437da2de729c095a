/*
 * Draws a picture, or plain colour, over its object's rectangle in one of three ways: as nine
 * cells, as a clockwise fan, or as a single part. `Draw` first drops what cannot show, then turns
 * the fill into shares of the rectangle and picks the way. The geometry is worked out in the
 * object's local space and placed by its world transform.
 */
#include "engine/ui/Image.h"

#include <array>

#include "engine/scene/Object.h"

namespace hf {
namespace {

Rect FittedInto(const Rect& area, Vec2 pictureSize) {
    const Vec2 factors = area.Size() / pictureSize;
    // The smaller factor wins: a 200 by 100 picture in a 100 by 100 area has factors 0.5 and 1,
    // and becomes 100 by 50 in the middle.
    const Vec2 half = pictureSize * glm::min(factors.x, factors.y) * 0.5f;
    return {area.Centre() - half, area.Centre() + half};
}

// The shares of the rectangle that a straight fill leaves showing.
Rect ShownShares(Image::Fill fill, float amount) {
    switch (fill) {
        case Image::Fill::FromRight: return {{1.f - amount, 0.f}, {1.f, 1.f}};
        case Image::Fill::FromBottom: return {{0.f, 0.f}, {1.f, amount}};
        case Image::Fill::FromTop: return {{0.f, 1.f - amount}, {1.f, 1.f}};
        // `Clockwise` lands here too, so a nine-slice picture with that fill is filled from the
        // left.
        default: return {{0.f, 0.f}, {amount, 1.f}};
    }
}

Rect PartOf(const Rect& area, const Rect& shares) {
    return {area.min + shares.min * area.Size(), area.min + shares.max * area.Size()};
}

void DrawSliced(Painter& painter, const Image& image, const Rect& area) {
    const Picture::Borders slice = image.picture.Slice();
    const Vec2 low{slice.left, slice.bottom};
    const Vec2 high{slice.right, slice.top};
    // The borders shrink together where the rectangle is too small for them, so corners stay round.
    const Vec2 room = area.Size() / glm::max(low + high, Vec2{1e-3f});
    // Borders of 20 and 20 in a width of 30 give 30 / 40 = 0.75, so each is drawn 15 wide. The
    // floor in the division above covers a picture without borders on one axis.
    const float shrink = glm::min(1.f, glm::min(room.x, room.y));
    const Vec2 size = image.picture.Size();
    // The picture is cut at its full borders, the rectangle at the shrunken ones; four lines each
    // way bound the three by three cells.
    const std::array uv{Vec2{0.f}, low / size, 1.f - high / size, Vec2{1.f}};
    const std::array at{area.min, area.min + low * shrink, area.max - high * shrink, area.max};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            const Rect cell{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}};
            // The middle cells vanish when the borders take up all the room.
            if (cell.Size().x <= 0.f || cell.Size().y <= 0.f) continue;
            painter.DrawPart(image.picture, {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}}, image.object.World(),
                             cell, image.color, image.blend);
        }
    }
}

// Wedges of an eighth each, from twelve o'clock.
void DrawClockwise(Painter& painter, const Image& image, Picture picture, const Rect& area) {
    const auto corner = [&](Vec2 uv) {
        return Painter::Corner{image.object.World().Point(area.min + uv * area.Size()), uv, image.color};
    };
    const auto onEdge = [&](float turn) {
        const Vec2 direction = Direction(90.f - 360.f * turn);
        // Dividing by the larger component pushes the direction out to the square's edge: an
        // eighth of a turn reaches the corner (1, 1).
        return corner(0.5f + 0.5f * direction / glm::max(std::abs(direction.x), std::abs(direction.y)));
    };
    const Painter::Corner centre = corner({0.5f, 0.5f});
    // Steps of an eighth put a wedge boundary on each corner, so no wedge cuts one off. The last
    // wedge is shortened: a fill of 0.3 ends at 0.125, 0.25 and 0.3.
    for (float turn = 0.f; turn < Clamp01(image.fillAmount); turn += 0.125f) {
        painter.DrawQuad(picture, {centre, onEdge(turn), onEdge(glm::min(turn + 0.125f, image.fillAmount)), centre},
                         image.blend);
    }
}

}  // namespace

Image::Image(Picture picture, Color tint) : picture(picture) {
    color = tint;
    if (picture && object.Size() == Vec2{}) object.SetSize(picture.Size());
}

void Image::Draw(Painter& painter) {
    if (color.a <= 0.f || fillAmount <= 0.f || !painter.IsVisible(object.WorldRect())) return;

    const Rect shares = ShownShares(fill, Clamp01(fillAmount));
    const Picture::Borders slice = picture ? picture.Slice() : Picture::Borders{};
    if (slice.left + slice.top + slice.right + slice.bottom > 0.f) {
        // The fill shortens the rectangle instead of cropping the picture, so a half-full bar
        // keeps both of its end borders.
        return DrawSliced(painter, *this, PartOf(object.LocalRect(), shares));
    }
    const Rect area = picture && keepAspect ? FittedInto(object.LocalRect(), picture.Size()) : object.LocalRect();
    const Picture shown = picture ? picture : Picture::Solid();
    if (fill == Fill::Clockwise) return DrawClockwise(painter, *this, shown, area);
    // The same shares cut the picture and the area, so a partial fill crops without squeezing.
    painter.DrawPart(shown, shares, object.World(), PartOf(area, shares), color, blend);
}

}  // namespace hf
