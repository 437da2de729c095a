#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/draw/Font.h"
#include "engine/draw/PictureData.h"

#include <SDL_blendmode.h>

struct SDL_Renderer;
struct SDL_Texture;

namespace hf {

// A rectangle of a texture, in texture coordinates.
struct Region {
    SDL_Texture* texture = nullptr;
    Vec2 bottomLeft{};
    Vec2 span{};        // To the top right.
    Vec2 pageTexels{};  // The texture's size.
};

// The atlas pages on the graphics card. A page is made when it is first drawn from, and filled picture by picture as
// they are first drawn. Glyphs are kept below the first page of the `ui` atlas, so that a menu is one batch.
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
    // Where `Locate` would put it, without loading it: the texture may be missing.
    Region Place(const PictureData& picture, std::size_t level) const;
    // Plain white, from the page last used, so that it never ends a batch.
    Region White();
    // Null when there is no room for it before `ForgetGlyphs`.
    const Glyph* Locate(const GlyphKey& key);
    void ForgetGlyphs();

    // Ends a frame, and frees the pages that nothing has been drawn from for `kFramesKept` frames; or, with
    // `freeUnshown` (the first frame of a scene, or one after a screen closed), in this frame.
    void EndFrame(bool freeUnshown);
    static constexpr std::uint64_t kFramesKept = 60;
    int LoadedPages() const;
    // What the loaded pages take on the graphics card, in bytes.
    std::size_t LoadedBytes() const;
    // Changes whenever a page is freed or its glyphs are forgotten, when a region may come to hold something else.
    std::uint64_t Generation() const { return generation; }

private:
    struct Page {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::uint64_t lastFrame = 0;  // In which it was last drawn from.
        std::vector<bool> holds;      // By image.
    };
    // A row of glyphs of about one height, filled from the left.
    struct Shelf {
        int y, height, filled;
    };

    Page& Use(std::size_t number);
    void Unload(std::size_t number);
    void Upload(const Page& page, int x, int y, int width, int height, std::vector<std::uint8_t> pixels) const;
    Shelf* ShelfFor(int width, int height);
    static Region RegionOf(const Page& page, int x, int y, int width, int height);

    SDL_Renderer* renderer;
    bool premultiplied;
    std::vector<Page> pages;
    std::size_t glyphPage = 0, lastPage = 0;
    int glyphAreaTop = 0;
    std::uint64_t frame = 0;
    std::uint64_t generation = 0;
    std::vector<Shelf> shelves;
    std::map<GlyphKey, Glyph> glyphs;
};

}  // namespace hf
