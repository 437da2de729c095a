#include "engine/draw/Painter.h"

#include <algorithm>
#include <limits>
#include <optional>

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

// Where a share of the picture lies in `area`, over which its part `uv` is stretched.
Vec2 InArea(const Rect& uv, const Rect& area, Vec2 share) {
    return area.min + (share - uv.min) / uv.Size() * area.Size();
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

// Whether the quad shows its texels one to a pixel, upright, with every pixel's centre on a texel's centre, so that the
// nearest texel is what filtering would give. Within an offset of this many pixels, which changes no colour by more
// than two levels.
bool OnTexelCentres(const Quad& placed, Vec2 pageTexels) {
    constexpr float kSlack = 1.f / 128.f;
    const Vec2 across = placed[1].position - placed[0].position, up = placed[3].position - placed[0].position;
    const Vec2 texelsAcross = (placed[1].uv - placed[0].uv) * pageTexels,
               texelsUp = (placed[3].uv - placed[0].uv) * pageTexels;
    const auto near = [&](float a, float b) { return std::abs(a - b) <= kSlack; };
    if (!near(across.y, 0.f) || !near(up.x, 0.f) || !near(texelsAcross.y, 0.f) || !near(texelsUp.x, 0.f)) return false;
    if (!near(std::abs(across.x), std::abs(texelsAcross.x)) || !near(std::abs(up.y), std::abs(texelsUp.y)))
        return false;
    if (across.x == 0.f || up.y == 0.f) return false;
    // Where texel 0 lies, in pixels: a whole number when texel centres meet pixel centres.
    const Vec2 start = placed[0].uv * pageTexels;
    const float left = placed[0].position.x - std::copysign(1.f, across.x * texelsAcross.x) * start.x;
    const float top = placed[0].position.y - std::copysign(1.f, up.y * texelsUp.y) * start.y;
    return near(left, std::round(left)) && near(top, std::round(top));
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
    const Part part{uv, transform, area, color};
    DrawCorners(picture, QuadOf(uv, transform, area, color), blend, &part);
}

bool Painter::DrawHull(const PictureData& data, const Part& part, Blend blend, const Sampling& sampling) {
    const auto& [uv, transform, area, color] = part;
    const std::vector<HullRect>& hull = data.baked.hull;
    if (hull.empty() || blend == Blend::Opaque || uv.Size().x <= 0.f || uv.Size().y <= 0.f) return false;
    // The pieces of a turned picture would meet along edges that the rasteriser need not treat alike, so it is drawn
    // whole.
    const Transform placed = view * transform;
    if (placed.x.y != 0.f || placed.y.x != 0.f) return false;
    // A small picture, or one whose hull leaves little out, is drawn whole, for the seams between its pieces.
    const Vec2 side = glm::abs(placed.Vector(area.Size()));
    const bool worthIt = hull.size() == 1 || side.x * side.y * (1.f - data.hullShare) >=
                                                 kSeamCost * float(hull.size() - 1) * std::max(side.x, side.y);
    if (!worthIt) return false;
    // The hull holds what filtering the full size reads, and only of an opaque picture does that hold for its
    // reductions too.
    if (sampling.level > 0 && !data.opaque) return false;

    const BakedImage& full = data.baked.images[0];
    const float width = float(full.width), height = float(full.height);
    constexpr float kBeyond = std::numeric_limits<float>::infinity();
    const bool replaces = blend == Blend::Normal && color.a * opacity >= 1.f;
    std::optional<Region> region;
    for (const HullRect& rect : hull) {
        // In shares of the picture, y up; an edge of the image goes on to whatever part is asked for.
        const Rect shares{{rect.left == 0 ? -kBeyond : float(rect.left) / width,
                           rect.bottom == full.height ? -kBeyond : 1.f - float(rect.bottom) / height},
                          {rect.right == full.width ? kBeyond : float(rect.right) / width,
                           rect.top == 0 ? kBeyond : 1.f - float(rect.top) / height}};
        const Rect piece{glm::max(shares.min, uv.min), glm::min(shares.max, uv.max)};
        if (piece.min.x >= piece.max.x || piece.min.y >= piece.max.y) continue;
        const Rect pieceArea{InArea(uv, area, piece.min), InArea(uv, area, piece.max)};
        const Quad pixels = InPixels(QuadOf(piece, transform, pieceArea, color));
        if (!IsVisibleInPixels(BoundsOf(pixels))) continue;
        if (!region) region = batch.textures.Locate(data, sampling.level);
        Emit(*region, pixels, rect.opaque && replaces ? Blend::Opaque : blend, sampling.nearest);
    }
    return true;
}

bool Painter::DrawFan(const PictureData& data, const Part& part, Blend blend, const Sampling& sampling) {
    const auto& [uv, transform, area, color] = part;
    // Of its reductions and of a part of it, what shows is not measured.
    if (data.baked.reach.empty() || blend == Blend::Opaque || sampling.level > 0) return false;
    if (uv.min.x > 0.f || uv.min.y > 0.f || uv.max.x < 1.f || uv.max.y < 1.f) return false;
    const BakedImage& full = data.baked.images[0];
    const Vec2 texels(float(full.width), float(full.height));
    // From the picture's pixels, y up from its bottom left, to the part's space.
    const auto inArea = [&](Vec2 at) { return InArea(uv, area, at / texels); };
    const Transform placed = view * transform;
    const Vec2 origin = placed.Point(inArea({})), across = placed.Point(inArea({1.f, 0.f})) - origin,
               up = placed.Point(inArea({0.f, 1.f})) - origin;
    // Pixels of the viewport to one of the picture, and to a length of one.
    const float stretch = std::abs(across.x * up.y - across.y * up.x), scale = std::sqrt(stretch);
    if (!(stretch > 0.f)) return false;
    const Rect within{uv.min * texels, uv.max * texels};
    const Vec2 side = within.Size();
    float least = stretch * side.x * side.y + kSeamCost * scale * glm::length(side);
    int best = 0;
    for (const int merge : kFanMerges) {
        const FanShape& fan = data.Fan(merge, within);
        const float cost = stretch * fan.area + kSeamCost * scale * fan.seams;
        if (!fan.quads.empty() && cost < least) {
            least = cost;
            best = merge;
        }
    }
    if (best == 0) return false;
    std::optional<Region> region;
    for (const std::array<Vec2, 4>& corners : data.Fan(best, within).quads) {
        Quad quad;
        for (std::size_t i = 0; i < quad.size(); ++i) {
            quad[i] = {transform.Point(inArea(corners[i])), corners[i] / texels, color};
        }
        const Quad pixels = InPixels(quad);
        if (!IsVisibleInPixels(BoundsOf(pixels))) continue;
        if (!region) region = batch.textures.Locate(data, sampling.level);
        Emit(*region, pixels, blend, sampling.nearest);
    }
    return true;
}

void Painter::DrawQuad(Picture picture, const Quad& corners, Blend blend) {
    DrawCorners(picture, corners, blend, nullptr);
}

void Painter::DrawCorners(Picture picture, const Quad& corners, Blend blend, const Part* part) {
    const float mostAlpha = std::max({corners[0].color.a, corners[1].color.a, corners[2].color.a, corners[3].color.a});
    if (!picture || mostAlpha * opacity <= 0.f) return;
    const Quad pixels = InPixels(corners);
    if (!IsVisibleInPixels(BoundsOf(pixels))) return;
    const PictureData& data = *picture.Baked();
    // What only keeps its pictures keeps none for plain white, which any page holds.
    if (onlyKeep) {
        if (!data.baked.images.empty()) batch.textures.KeepShown(data, SamplingFor(data, corners, pixels).level);
        return;
    }
    // Every texel that plain white can read is alike.
    if (data.baked.images.empty()) return Emit(batch.textures.White(), pixels, blend, true, true);
    const Sampling sampling = SamplingFor(data, corners, pixels);
    if (part && (DrawHull(data, *part, blend, sampling) || DrawFan(data, *part, blend, sampling))) return;
    Emit(batch.textures.Locate(data, sampling.level), pixels, blend, sampling.nearest);
}

Painter::Sampling Painter::SamplingFor(const PictureData& data, const Quad& corners, const Quad& pixels) const {
    const std::size_t level = LevelFor(data, corners, pixelsPerUnit);
    const auto onTexelCentres = [&](std::size_t at) {
        const Region region = batch.textures.Place(data, at);
        return OnTexelCentres(OnPage(region, pixels), region.pageTexels);
    };
    if (onTexelCentres(level)) return {level, true};
    // Filtering an image at twice the size, where each pixel's centre lies on the corner of four texels, gives their
    // mean: what its next reduction holds, one texel to a pixel, where the image's sides are even. Of an odd side the
    // reduction holds half a texel more than half, so it is not one texel to a pixel there, and it is filtered.
    if (level + 1 < data.baked.images.size() && onTexelCentres(level + 1)) return {level + 1, true};
    return {level, false};
}

void Painter::DrawGlyph(const GlyphKey& key, const Transform& transform, Color baseColor, Color topColor) {
    // What a cover hides keeps no glyphs: one left out of the page is made again, the same, when it shows, and keeping
    // them all held more memory for no frame that was seen to gain.
    if (onlyKeep) return;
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
    const Quad pixels = InPixels(quad);
    if (IsVisibleInPixels(BoundsOf(pixels))) {
        Emit(glyph->region, pixels, Blend::Normal,
             OnTexelCentres(OnPage(glyph->region, pixels), glyph->region.pageTexels));
    }
}

Quad Painter::InPixels(const Quad& corners) const {
    Quad placed = corners;
    for (Corner& corner : placed) corner.position = view.Point(corner.position);
    return placed;
}

Quad Painter::OnPage(const Region& region, const Quad& pixels) {
    Quad placed = pixels;
    for (Corner& corner : placed) corner.uv = region.bottomLeft + corner.uv * region.span;
    return placed;
}

void Painter::Emit(const Region& region, const Quad& pixels, Blend blend, bool nearest, bool solid) {
    Quad placed = OnPage(region, pixels);
    for (Corner& corner : placed) corner.color.a *= opacity;
    const Rect bounds = BoundsOf(placed);
    const std::array<Vec2, 4> shares{pixels[0].uv, pixels[1].uv, pixels[2].uv, pixels[3].uv};
    if (CoversAPixelCentre(bounds)) batch.Add(region, placed, shares, bounds, blend, nearest, solid);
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

bool Painter::IsVisible(const Rect& bounds) const { return IsVisibleInPixels(view.Bounds(bounds)); }

bool Painter::IsVisibleInPixels(const Rect& pixels) const {
    const Rect& clip = clips.back();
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
