#include "engine/draw/Textures.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace hf {
namespace {

// Glyphs take rows below the first page of `ui`, as wide as it is, about this many pixels in all. That is room for the
// texts of several screens in both languages; when it is full, the glyphs are made again as they are drawn.
constexpr int kGlyphAreaPixels = 2048 * 1024, kLeastGlyphAreaWidth = 2048;
constexpr int kGlyphMargin = 2;  // Clear pixels around a glyph; its quad takes in the inner one.

void Straighten(std::vector<std::uint8_t>& pixels) {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const int alpha = pixels[i + 3];
        for (std::size_t c = i; alpha > 0 && c < i + 3; ++c)
            pixels[c] = std::uint8_t(std::min(255, pixels[c] * 255 / alpha));
    }
}

std::vector<std::uint8_t> WhitePixels(const Font::Bitmap& bitmap) {
    const int width = bitmap.width + 2 * kGlyphMargin;
    std::vector<std::uint8_t> pixels(std::size_t(width * (bitmap.height + 2 * kGlyphMargin)) * 4);
    auto coverage = bitmap.coverage.begin();
    for (int y = 0; y < bitmap.height; ++y) {
        auto out = pixels.begin() + ((y + kGlyphMargin) * width + kGlyphMargin) * 4;
        for (int x = 0; x < bitmap.width; ++x) out = std::fill_n(out, 4, *coverage++);
    }
    return pixels;
}

}  // namespace

SDL_BlendMode Textures::PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

Textures::Textures(SDL_Renderer* target)
    : renderer(target), premultiplied(SDL_SetRenderDrawBlendMode(target, PremultipliedBlending()) == 0) {
    std::vector<AtlasPage> baked = PictureIndex::Get().pages;
    glyphPage = lastPage = std::size_t(std::ranges::find(baked, "ui", &AtlasPage::atlas) - baked.begin());
    if (glyphPage == baked.size()) baked.emplace_back();
    for (const AtlasPage& page : baked) pages.push_back({nullptr, page.width, page.height, 0, {}});
    Page& withGlyphs = pages[glyphPage];
    withGlyphs.width = std::max(withGlyphs.width, kLeastGlyphAreaWidth);
    glyphAreaTop = withGlyphs.height;
    withGlyphs.height += (kGlyphAreaPixels / withGlyphs.width + 7) / 8 * 8;
}

Textures::~Textures() {
    for (std::size_t number = 0; number < pages.size(); ++number) Unload(number);
}

Textures::Page& Textures::Use(std::size_t number) {
    Page& page = pages[number];
    if (!page.texture) {
        page.texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, page.width, page.height);
        if (!page.texture) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
        SDL_SetTextureScaleMode(page.texture, SDL_ScaleModeLinear);
        if (premultiplied) SDL_SetTextureBlendMode(page.texture, PremultipliedBlending());
        page.holds.assign(PictureIndex::Get().imageCount, false);
        Upload(page, 0, 0, kWhiteBlockSize, kWhiteBlockSize,
               std::vector<std::uint8_t>(kWhiteBlockSize * kWhiteBlockSize * 4, 255));
    }
    page.lastFrame = frame;
    lastPage = number;
    return page;
}

void Textures::Unload(std::size_t number) {
    if (pages[number].texture) SDL_DestroyTexture(std::exchange(pages[number].texture, nullptr));
    ++generation;
    if (number == glyphPage) ForgetGlyphs();
    if (number == lastPage) lastPage = glyphPage;
}

void Textures::Upload(const Page& page, int x, int y, int width, int height, std::vector<std::uint8_t> pixels) const {
    if (!premultiplied) Straighten(pixels);
    const SDL_Rect area{x, y, width, height};
    SDL_UpdateTexture(page.texture, &area, pixels.data(), width * 4);
}

Region Textures::RegionOf(const Page& page, int x, int y, int width, int height) {
    const Vec2 size(page.width, page.height);
    return {page.texture, Vec2(x, y + height) / size, Vec2(width, -height) / size, size};
}

Region Textures::Locate(const PictureData& picture, std::size_t level) {
    Page& page = Use(picture.PageOf(level));
    const BakedImage& image = picture.baked.images[level];
    if (!page.holds[picture.firstImage + level]) {
        // Marked first, so that a damaged file is reported once and not on every frame.
        page.holds[picture.firstImage + level] = true;
        Upload(page, image.x, image.y, image.PaddedWidth(), image.PaddedHeight(), picture.ReadPixels(level));
    }
    return RegionOf(page, image.x + kImagePadding, image.y + kImagePadding, image.width, image.height);
}

Region Textures::Place(const PictureData& picture, std::size_t level) const {
    const BakedImage& image = picture.baked.images[level];
    return RegionOf(pages[picture.PageOf(level)], image.x + kImagePadding, image.y + kImagePadding, image.width,
                    image.height);
}

Region Textures::White() { return RegionOf(Use(lastPage), 1, 1, kWhiteBlockSize - 2, kWhiteBlockSize - 2); }

Textures::Shelf* Textures::ShelfFor(int width, int height) {
    const Page& page = pages[glyphPage];
    const int rounded = (height + 7) / 8 * 8;
    for (Shelf& shelf : shelves) {
        if (shelf.height == rounded && shelf.filled + width <= page.width) return &shelf;
    }
    const int y = shelves.empty() ? glyphAreaTop : shelves.back().y + shelves.back().height;
    return y + rounded <= page.height && width <= page.width ? &shelves.emplace_back(Shelf{y, rounded, 0}) : nullptr;
}

const Textures::Glyph* Textures::Locate(const GlyphKey& key) {
    const Page& page = Use(glyphPage);
    if (const auto known = glyphs.find(key); known != glyphs.end()) return &known->second;

    const Font::Bitmap bitmap = key.font->Render(key.glyph, key.emPixels, float(key.outlineQuarters) / 4.f);
    if (bitmap.coverage.empty()) return &glyphs[key];
    const int width = bitmap.width + 2 * kGlyphMargin, height = bitmap.height + 2 * kGlyphMargin;
    Shelf* shelf = ShelfFor(width, height);
    if (!shelf) return nullptr;
    const int x = std::exchange(shelf->filled, shelf->filled + width);
    Upload(page, x, shelf->y, width, height, WhitePixels(bitmap));

    const float em = float(key.emPixels);
    const Rect box{Vec2(bitmap.left - 1, bitmap.top - bitmap.height - 1) / em,
                   Vec2(bitmap.left + bitmap.width + 1, bitmap.top + 1) / em};
    return &(glyphs[key] = {RegionOf(page, x + 1, shelf->y + 1, width - 2, height - 2), box});
}

void Textures::ForgetGlyphs() {
    ++generation;
    glyphs.clear();
    shelves.clear();
}

void Textures::EndFrame(bool freeUnshown) {
    for (std::size_t number = 0; number < pages.size(); ++number) {
        const Page& page = pages[number];
        const bool stale = freeUnshown ? page.lastFrame != frame : page.lastFrame + kFramesKept <= frame;
        if (page.texture && number != glyphPage && stale) Unload(number);
    }
    ++frame;
}

int Textures::LoadedPages() const {
    return int(std::ranges::count_if(pages, [](const Page& page) { return page.texture != nullptr; }));
}

std::size_t Textures::LoadedBytes() const {
    std::size_t bytes = 0;
    for (const Page& page : pages) {
        if (page.texture) bytes += std::size_t(page.width) * std::size_t(page.height) * 4;
    }
    return bytes;
}

}  // namespace hf
