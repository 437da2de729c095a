#pragma once

#include <array>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/draw/Picture.h"

namespace hf {

class Batch;
struct GlyphKey;
struct Region;

enum class Blend {
    Normal,
    Additive,
    // Replaces what is behind. The painter chooses it itself, for the parts of a picture that have no see-through
    // pixel.
    Opaque,
};

// Collects the quads of one frame into batches. Positions are world positions.
class Painter {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;  // Shares of the picture: (0, 0) is its bottom left.
        Color color;
    };

    explicit Painter(Batch& target);

    // Where a picture is drawn in pieces, each seam between two costs the rasteriser about as much as filling a strip
    // of this many pixels along it.
    static constexpr float kSeamCost = 4.f;

    // Multiplies the alpha of everything drawn; groups set it and put it back.
    float opacity = 1.f;
    // While set, nothing is drawn, and the pictures that would be drawn are kept where they are, as if shown: of what
    // lies hidden beneath a full-screen cover, which shows again as soon as the cover goes.
    bool onlyKeep = false;

    // The whole picture around its pivot; `transform` takes picture units to the world.
    void Draw(Picture picture, const Transform& transform, Color color, Blend blend = Blend::Normal);
    // The part `uv` of the picture, stretched over `area` of the transform's space. Where the picture is upright, only
    // the rectangles of it that can show are drawn, and those with no see-through pixel replace what is behind them.
    void DrawPart(Picture picture, const Rect& uv, const Transform& transform, const Rect& area, Color color,
                  Blend blend = Blend::Normal);
    // Corners in order around the quad; two may coincide.
    void DrawQuad(Picture picture, const std::array<Corner, 4>& corners, Blend blend = Blend::Normal);

    // `transform` takes ems, from the glyph's pen position, to the world. The colour shades from the baseline up to
    // the height of a capital.
    void DrawGlyph(const GlyphKey& glyph, const Transform& transform, Color baseColor, Color topColor);
    // How many pixels one unit of the transform's space covers.
    float PixelsPerUnit(const Transform& transform) const;

    // Cuts what follows to an upright world rectangle, within the clip already in force.
    void PushClip(const Rect& area);
    void PopClip();
    // Whether something within these world bounds can show, given the screen and the clip, and is large enough to.
    bool IsVisible(const Rect& bounds) const;

    // Whether what follows is seen through the camera, as the world is, or fixed to the screen. True at first.
    void FollowCamera(bool follow);

private:
    using Quad = std::array<Corner, 4>;

    // Whether a quad of these pixel bounds can show at all, however it lies on the screen.
    static bool CoversAPixelCentre(const Rect& pixels);
    // As `IsVisible`, for bounds in viewport pixels.
    bool IsVisibleInPixels(const Rect& pixels) const;
    // Which image of the picture a quad shows, and whether sampling its nearest texel shows what filtering would.
    struct Sampling {
        std::size_t level = 0;
        bool nearest = false;
    };
    // For the quad's `corners` in the world and the same in viewport pixels.
    Sampling SamplingFor(const PictureData& picture, const Quad& corners, const Quad& pixels) const;
    // What `DrawPart` asks for, which may be drawn as its hull.
    struct Part {
        const Rect& uv;
        const Transform& transform;
        const Rect& area;
        Color color;
    };
    // A quad of the picture, or of `part` of it when there is one.
    void DrawCorners(Picture picture, const Quad& corners, Blend blend, const Part* part);
    // Draws the hull of the part, as `DrawPart` does, at the sampling chosen for the whole. False if it is to be drawn
    // whole.
    bool DrawHull(const PictureData& data, const Part& part, Blend blend, const Sampling& sampling);
    // Draws the part, when it is the whole picture, as the triangles of its fan, where they cost less to fill than the
    // quad, seams counted. False if it is to be drawn whole.
    bool DrawFan(const PictureData& data, const Part& part, Blend blend, const Sampling& sampling);
    // The corners in viewport pixels, y down, their texture coordinates still shares of the picture.
    Quad InPixels(const Quad& corners) const;
    // The texture coordinates of a quad's shares of the picture, on its page.
    static Quad OnPage(const Region& region, const Quad& pixels);
    // `pixels` come from `InPixels`; `solid` is for a quad of plain colour.
    void Emit(const Region& region, const Quad& pixels, Blend blend, bool nearest, bool solid = false);

    Batch& batch;
    Transform view;           // From the world to viewport pixels, y down.
    float pixelsPerUnit = 1;  // Of the world.
    std::vector<Rect> clips;  // In pixels; the first is the viewport.
};

}  // namespace hf
