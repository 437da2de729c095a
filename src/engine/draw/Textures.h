#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/draw/Font.h"
#include "engine/draw/Painter.h"
#include "engine/draw/PictureData.h"
#include "engine/draw/Skyline.h"

#include <SDL_blendmode.h>

struct SDL_Renderer;
struct SDL_Texture;

namespace hf {

// What a region holds, wherever it lies on the graphics card: alike for regions that show alike, however often their
// page has been made anew. Neither an image nor a glyph: plain white.
struct Content {
    std::size_t image = 0;  // One more than the picture's image, or 0.
    GlyphKey glyph{};       // When it holds a glyph.
};

// Makes a texture of RGBA pixels that is filled by uploads, for `renderer`, whose drawing may be queued; throws if it
// cannot be made.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height);

// A rectangle of a texture, in texture coordinates.
struct Region {
    SDL_Texture* texture = nullptr;
    Vec2 bottomLeft{};
    Vec2 span{};        // To the top right.
    Vec2 pageTexels{};  // The texture's size.
    Content content{};
};

// The atlas pages on the graphics card: one texture for each baked page that something draws from, holding only the
// pictures that are drawn from it, each placed there when it is first drawn. A texture is made as large as what it
// holds needs, and made anew, larger, when a picture no longer fits; what has not been drawn for `kFramesKept` frames
// is left out then. So an atlas of which a screen shows a few pictures costs their pixels and not its whole page's, and
// its pictures still share one texture, and so one batch. Glyphs share the texture of the first page of the `ui` atlas,
// so that a menu is one batch.
class Textures {
public:
    struct Glyph {
        Region region;  // Without a texture when the glyph has no ink.
        Rect box;       // Ems from the pen.
    };

    explicit Textures(SDL_Renderer* renderer);
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;
    ~Textures();

    // False on SDL's software renderer, which blends only straight alpha.
    bool Premultiplied() const { return premultiplied; }
    // Over what is behind, with premultiplied alpha; a vertex of alpha 0 adds its colour, so additive and normal quads
    // can share a batch.
    static SDL_BlendMode PremultipliedBlending();

    Region Locate(const PictureData& picture, std::size_t level);
    // Keeps it, if it is on its page, as if it had been drawn in this frame.
    void KeepShown(const PictureData& picture, std::size_t level);
    // Where it lies if it is loaded, or else where the baker put it: on texels alike, the texture may be missing.
    Region Place(const PictureData& picture, std::size_t level) const;
    // Plain white, from the page last used, so that it never ends a batch.
    Region White();
    // Null when there is no room for it before `ForgetGlyphs`.
    const Glyph* Locate(const GlyphKey& key);
    // Lays on their pages the pictures placed since last time, before anything is drawn from them: a page made anew for
    // want of room in the same frame lays them once, where they go at last.
    void UploadPending();
    void ForgetGlyphs();

    // Called when a page has been made anew, while the quads added before still name its old texture, which is gone:
    // each of them is to be passed to `Redirect`.
    std::function<void()> onMoved;
    // Points such a quad at the new texture, in the place where what it shows went; `shares` are its corners in shares
    // of what it shows, as the painter had them.
    void Redirect(SDL_Texture*& texture, std::array<Painter::Corner, 4>& corners,
                  const std::array<Vec2, 4>& shares) const;

    // Starts a frame. With `freeUnshown`, a page made anew in it keeps only what it has drawn so far, so that what a
    // closed screen or the last scene showed is not laid again beside what the next one shows.
    void StartFrame(bool freeUnshown);
    // Ends a frame, and frees the pages that nothing has been drawn from for `kFramesKept` frames; or, with
    // `freeUnshown` (the first frame of a scene, or one after a screen closed), in this frame; then what the pages
    // still drawn from hold that this frame did not show is left out when they are next made anew, unless it is drawn
    // first.
    void EndFrame(bool freeUnshown);
    static constexpr std::uint64_t kFramesKept = 60;
    int LoadedPages() const;
    // What the loaded pages take on the graphics card, in bytes.
    std::size_t LoadedBytes() const;
    // Changes whenever what a picture, a glyph or the white shows may differ from what it showed before, wherever it
    // lies: when a picture that could not be read is laid on a new texture, where its texels are anything. A page made
    // anew, freed or refilled shows all else as it did.
    std::uint64_t Generation() const { return generation; }

private:
    // A picture's image or a glyph on a page, its padding or margin included: a rectangle of its texture.
    struct Spot {
        int x = -1, y = 0, width = 0, height = 0;
        std::uint64_t lastFrame = 0;  // In which it was last drawn.
        int inset = 0;                // Of what a quad shows, from its edges.

        bool Placed() const { return x >= 0; }
    };
    struct Image {
        const PictureData* picture;
        std::size_t level;
    };
    // A picture's image that has been read and placed, but is not yet on its page's texture.
    struct Pending {
        std::size_t image;
        std::vector<std::uint8_t> pixels;
    };
    struct KeptGlyph {
        Glyph glyph;
        Spot spot;
        Font::Bitmap bitmap;  // To lay it again on a page made anew.
    };
    // A page made anew: where each of its spots went.
    struct Move {
        SDL_Texture *from, *to;
        Vec2 fromSize, toSize;
        std::vector<std::pair<Spot, glm::ivec2>> spots;
    };
    struct Page {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;  // Of the texture.
        // Its texels in use when it was last freed, so that it is made large enough at once.
        std::size_t areaLastHeld = 0;
        std::uint64_t lastFrame = 0;    // In which it was last drawn from.
        std::uint64_t grewInFrame = 0;  // When it was last made anew for want of room.
        Skyline room{0, 0};
        Spot white;
        std::vector<std::size_t> images;  // By number, those on it now.
    };

    Page& Use(std::size_t number);
    // Gives `spot` a place on the page, making the page anew, larger or without what has not been drawn for
    // `kFramesKept` frames, when there is no room for it. False if no texture would hold it.
    bool Reserve(std::size_t number, Spot& spot);
    // Makes the page's texture anew, as large as what was drawn from it since that frame needs, with `adding` besides,
    // and so many eighths more of its rows, up to a bounded room to spare, and lays again all that it keeps. The
    // texture that it replaces goes first, and the quads added before are pointed at the new one through `onMoved`.
    // False if no texture would hold them; then the page is as it was, less what was not drawn since.
    bool Remake(std::size_t number, Spot* adding, std::uint64_t shownSince, int headroomEighths);
    void UploadImage(const Page& page, const Image& image, const Spot& spot) const;
    bool IsPending(std::size_t image) const;
    std::size_t PendingBytes() const;
    void UploadGlyph(const Page& page, KeptGlyph& glyph) const;
    void Unload(std::size_t number);
    void Upload(const Page& page, int x, int y, int width, int height, std::vector<std::uint8_t> pixels) const;
    static Region RegionIn(SDL_Texture* texture, Vec2 size, int x, int y, int width, int height);
    // What a quad shows of the spot, within its inset, on a texture of that size.
    static Region RegionIn(SDL_Texture* texture, Vec2 size, const Spot& spot);
    static Region RegionOf(const Page& page, const Spot& spot);

    SDL_Renderer* renderer;
    bool premultiplied;
    std::vector<Page> pages;
    std::vector<Spot> spots;       // By image.
    std::vector<Image> images;     // By image.
    std::vector<Move> moves;       // Of the page being made anew, while `onMoved` runs.
    std::vector<Pending> pending;  // Placed in this frame, to be laid before it draws from their pages.
    std::size_t glyphPage = 0, lastPage = 0;
    std::size_t glyphPixels = 0;
    std::uint64_t frame = 1;      // So that a last frame of 0 is never.
    std::uint64_t keptSince = 0;  // What a page made anew in this frame keeps: what was drawn from then on.
    std::uint64_t generation = 0;
    std::map<GlyphKey, KeptGlyph> glyphs;
};

}  // namespace hf
