#include "engine/draw/Painter.h"

#include <algorithm>
#include <limits>

#include "engine/base/Screen.h"
#include "engine/draw/Batch.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Object.h"

namespace hf {
namespace {

using Quad = std::array<Painter::Corner, 4>;

Quad QuadOf(const Rect& uv, const Transform& transform, const Rect& area, Color color) {
    return {{{transform.Point(area.min), uv.min, color},
             {transform.Point({area.max.x, area.min.y}), {uv.max.x, uv.min.y}, color},
             {transform.Point(area.max), uv.max, color},
             {transform.Point({area.min.x, area.max.y}), {uv.min.x, uv.max.y}, color}}};
}

Rect BoundsOf(const Quad& quad) {
    Rect bounds{quad[0].position, quad[0].position};
    for (const auto& corner : quad)
        bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    return bounds;
}

// The largest image that filtering can show without skipping texels. Where the two axes shrink unequally, as in a
// stretched bar, the less shrunken one decides; an axis squashed to nothing, as a pop-up that grows from a line, leaves
// the choice to the other.
std::size_t LevelFor(const PictureData& picture, const Quad& quad, float pixelsPerUnit) {
    const Vec2 texels(picture.baked.images[0].width, picture.baked.images[0].height);
    const auto shrinkage = [&](const Painter::Corner& from, const Painter::Corner& to) {
        const float pixels = glm::distance(from.position, to.position) * pixelsPerUnit;
        return pixels > 0.f ? glm::length((to.uv - from.uv) * texels) / pixels : std::numeric_limits<float>::infinity();
    };
    constexpr float kMostTexelsPerPixel = 2.4f;
    float least = std::min(shrinkage(quad[0], quad[1]), shrinkage(quad[1], quad[2]));
    std::size_t level = 0;
    for (; least > kMostTexelsPerPixel && level + 1 < picture.baked.images.size(); least /= 2.f) ++level;
    return level;
}

}  // namespace

Painter::Painter(Batch& target)
    : batch(target), pixelsPerUnit(Screen::Height() / (2.f * Screen::kHalfHeight)), clips{{{}, Screen::size}} {
    FollowCamera(true);
    batch.SetClip(clips.back());
}

void Painter::Draw(Picture picture, const Transform& transform, Color color, Blend blend) {
    if (!picture) return;
    const PictureData& data = *picture.Baked();
    Vec2 margin{};
    // The quad takes in a texel of the clear padding, so that the ink's edge is smooth when it is turned.
    if (!data.baked.images.empty() && !data.baked.extruded) {
        margin = 1.f / Vec2(data.baked.images[0].width, data.baked.images[0].height);
    }
    const Vec2 reach = margin * data.bounds.Size();
    DrawPart(picture, {-margin, 1.f + margin}, transform, {data.bounds.min - reach, data.bounds.max + reach}, color,
             blend);
}

void Painter::DrawPart(Picture picture, const Rect& uv, const Transform& transform, const Rect& area, Color color,
                       Blend blend) {
    DrawQuad(picture, QuadOf(uv, transform, area, color), blend);
}

void Painter::DrawQuad(Picture picture, const Quad& corners, Blend blend) {
    const float mostAlpha = std::max({corners[0].color.a, corners[1].color.a, corners[2].color.a, corners[3].color.a});
    if (!picture || mostAlpha * opacity <= 0.f || !IsVisible(BoundsOf(corners))) return;
    const PictureData& data = *picture.Baked();
    const bool solid = data.baked.images.empty();
    Emit(solid ? batch.textures.White() : batch.textures.Locate(data, LevelFor(data, corners, pixelsPerUnit)), corners,
         blend, solid);
}

void Painter::DrawGlyph(const GlyphKey& key, const Transform& transform, Color baseColor, Color topColor) {
    if (opacity * std::max(baseColor.a, topColor.a) <= 0.f) return;
    const Textures::Glyph* glyph = batch.textures.Locate(key);
    if (!glyph) {
        batch.Flush();
        batch.textures.ForgetGlyphs();
        glyph = batch.textures.Locate(key);
    }
    if (!glyph || !glyph->region.texture) return;
    Quad quad = QuadOf({{}, {1.f, 1.f}}, transform, glyph->box, {});
    quad[0].color = quad[1].color = Lerp(baseColor, topColor, glyph->box.min.y / Font::kCapitalHeight);
    quad[2].color = quad[3].color = Lerp(baseColor, topColor, glyph->box.max.y / Font::kCapitalHeight);
    if (IsVisible(BoundsOf(quad))) Emit(glyph->region, quad, Blend::Normal);
}

void Painter::Emit(const Region& region, const Quad& corners, Blend blend, bool solid) {
    Quad placed = corners;
    for (Corner& corner : placed) {
        corner.position = view.Point(corner.position);
        corner.uv = region.bottomLeft + corner.uv * region.span;
        corner.color.a *= opacity;
    }
    const Rect pixels = BoundsOf(placed);
    if (CoversAPixelCentre(pixels)) batch.Add(region.texture, placed, pixels, blend, solid);
}

float Painter::PixelsPerUnit(const Transform& transform) const {
    return std::max(glm::length(transform.x), glm::length(transform.y)) * pixelsPerUnit;
}

void Painter::PushClip(const Rect& area) {
    const Rect pixels = view.Bounds(area), outer = clips.back();
    clips.push_back({glm::clamp(pixels.min, outer.min, outer.max), glm::clamp(pixels.max, outer.min, outer.max)});
    batch.SetClip(clips.back());
}

void Painter::PopClip() {
    if (clips.size() > 1) clips.pop_back();
    batch.SetClip(clips.back());
}

bool Painter::IsVisible(const Rect& bounds) const {
    const Rect& clip = clips.back();
    const Rect pixels = view.Bounds(bounds);
    // What is too small to show is not even looked up, so that no picture is loaded at its full size for nothing.
    return CoversAPixelCentre(pixels) && clip.Size().x >= 1.f && clip.Size().y >= 1.f && pixels.Overlaps(clip);
}

// A quad smaller than this on both sides misses every pixel's centre, as everything does when a pop-up starts to grow.
bool Painter::CoversAPixelCentre(const Rect& pixels) {
    constexpr float kLeastSide = 0.5f;
    return pixels.Size().x >= kLeastSide || pixels.Size().y >= kLeastSide;
}

void Painter::FollowCamera(bool follow) {
    view = {{pixelsPerUnit, 0.f}, {0.f, -pixelsPerUnit}, Screen::size / 2.f};
    if (const Camera* camera = follow ? Camera::Main() : nullptr) {
        view = view * Transform::From({}, -camera->object.Rotation(), {1.f, 1.f});
        view.origin = view.Point(-camera->object.Position());
    }
}

}  // namespace hf
