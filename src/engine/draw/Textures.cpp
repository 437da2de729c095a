#include "engine/draw/Textures.h"

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

namespace hf {
namespace {

// Glyphs take at most this many pixels of the first page of `ui`. That is room for the texts of several screens in both
// languages; when it is full, the glyphs are made again as they are drawn.
constexpr int kGlyphAreaPixels = 2048 * 1024;
constexpr int kGlyphMargin = 2;  // Clear pixels around a glyph; its quad takes in the inner one.
// A page's texture is a whole number of these columns and rows.
constexpr int kLeastPageWidth = 128, kMostPageSide = 4096, kWidthRounding = 32, kRowsRounding = 16;
// A page that grew, and then took no more for `kFramesKept` frames, is made again to fit what it holds where that saves
// this many texels (1 MiB) or more; making it costs about 1 ms for each MiB that it holds.
constexpr std::size_t kLeastTexelsTrimmed = 1 << 18;
// A page made anew keeps at most this many texels (2 MiB) of room to spare, or an eighth of what it holds where that is
// more.
constexpr std::size_t kMostRoomToSpare = 1 << 19;
// Pictures placed in a frame wait to be laid until it draws, so that a page made anew for want of room lays them once;
// beyond this many bytes of them, those that wait are laid at once. The largest picture, a sky, is about 5 MiB.
constexpr std::size_t kMostPendingBytes = std::size_t(4) << 20;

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

// Queues an untextured triangle of no size, which changes no pixel.
void QueueNothing(SDL_Renderer* renderer) {
    const SDL_Vertex nothing[3]{};
    SDL_RenderGeometry(renderer, nullptr, nothing, 3, nullptr, 0);
}

}  // namespace

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height) {
    // The driver holds the memory of a texture destroyed while it was bound, as the one that a page makes anew replaces
    // is, for as long as it stays bound; an untextured draw first lets it go, so that the two are not held together.
    QueueNothing(renderer);
    // SDL's OpenGL renderer switches texturing off once it has made a texture, while it still takes it to be on: with
    // the fixed pipeline, what was queued and what comes next would be drawn untextured. So what was queued is drawn
    // first, and an untextured triangle follows, which sets it right before the next textured one.
    SDL_RenderFlush(renderer);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
    QueueNothing(renderer);
    return texture;
}

SDL_BlendMode Textures::PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

Textures::Textures(SDL_Renderer* target)
    : renderer(target), premultiplied(SDL_SetRenderDrawBlendMode(target, PremultipliedBlending()) == 0) {
    const PictureIndex& index = PictureIndex::Get();
    const auto ui = std::ranges::find(index.pages, "ui", &AtlasPage::atlas);
    glyphPage = lastPage = std::size_t(ui - index.pages.begin());
    pages.resize(std::max(index.pages.size(), glyphPage + 1));
    spots.resize(index.imageCount);
    images.resize(index.imageCount);
}

Textures::~Textures() {
    for (std::size_t number = 0; number < pages.size(); ++number) Unload(number);
}

Textures::Page& Textures::Use(std::size_t number) {
    Page& page = pages[number];
    if (!page.texture) Remake(number, nullptr, frame, 4);
    page.lastFrame = frame;
    lastPage = number;
    return page;
}

bool Textures::Reserve(std::size_t number, Spot& spot) {
    Page& page = pages[number];
    if (page.texture) {
        if (const auto at = page.room.Place(spot.width, spot.height)) {
            spot.x = at->x;
            spot.y = at->y;
            return true;
        }
    }
    // A page made to make room doubles, and one made anew takes half as much again, up to the room that a page keeps to
    // spare; or what it held the last time.
    return Remake(number, &spot, std::max(frame + 1 - std::min(frame, kFramesKept), keptSince), page.texture ? 8 : 4);
}

bool Textures::Remake(std::size_t number, Spot* adding, std::uint64_t shownSince, int headroomEighths) {
    Page& page = pages[number];
    const auto shown = [&](const Spot& spot) { return spot.lastFrame >= shownSince; };
    std::vector<std::size_t> keptImages;
    std::vector<KeptGlyph*> keptGlyphs;
    std::vector<Spot*> laid;
    for (const std::size_t image : page.images) {
        if (!shown(spots[image])) {
            spots[image] = {};
            continue;
        }
        keptImages.push_back(image);
        laid.push_back(&spots[image]);
    }
    if (number == glyphPage) {
        for (auto glyph = glyphs.begin(); glyph != glyphs.end();) {
            Spot& spot = glyph->second.spot;
            if (&spot == adding || (shown(spot) && !spot.Placed())) {
                ++glyph;
            } else if (shown(spot)) {
                keptGlyphs.push_back(&glyph->second);
                laid.push_back(&spot);
                ++glyph;
            } else {
                glyphPixels -= std::size_t(spot.width * spot.height) * spot.Placed();
                glyph = glyphs.erase(glyph);
            }
        }
    }
    if (adding) laid.push_back(adding);

    // The tallest first, which packs them closest; then the width, of those tried, that takes the least room with the
    // rows in hand that are asked for, to be filled before the page must be made anew.
    std::ranges::stable_sort(laid, std::greater<>(), [](const Spot* spot) { return spot->height; });
    int widest = kWhiteBlockSize;
    for (const Spot* spot : laid) widest = std::max(widest, spot->width);
    std::optional<Skyline> best;
    int bestRows = 0;
    std::vector<glm::ivec2> places(laid.size()), bestPlaces;
    glm::ivec2 white{}, bestWhite{};
    const auto roundUp = [](int value, int step) { return (value + step - 1) / step * step; };
    for (int width = roundUp(std::max(widest, kLeastPageWidth), kWidthRounding); width <= kMostPageSide;
         width = roundUp(width * 5 / 4, kWidthRounding)) {
        Skyline room(width, kMostPageSide);
        bool fits = true;
        white = *room.Place(kWhiteBlockSize, kWhiteBlockSize);
        for (std::size_t i = 0; i < laid.size() && fits; ++i) {
            const auto at = room.Place(laid[i]->width, laid[i]->height);
            fits = at.has_value();
            if (fits) places[i] = *at;
        }
        if (!fits) continue;
        const int used = room.Used();
        int rows = used + std::min(used * headroomEighths / 8, std::max(used / 8, int(kMostRoomToSpare / width)));
        if (!page.texture) rows = std::max(rows, int((page.areaLastHeld + width - 1) / width));
        rows = std::min(kMostPageSide, roundUp(rows, kRowsRounding));
        if (!best || std::int64_t(width) * rows < std::int64_t(best->Width()) * bestRows) {
            best = room;
            bestRows = rows;
            bestPlaces = places;
            bestWhite = white;
        }
    }
    page.images = std::move(keptImages);
    if (!best) return false;

    // The old texture goes first, so that the two are never held together; the quads that drew from it are pointed at
    // the new one once that is filled.
    moves.push_back({page.texture, nullptr, Vec2(page.width, page.height), {}, {}});
    Move& move = moves.back();
    if (page.texture) {
        for (std::size_t i = 0; i < laid.size(); ++i) {
            if (laid[i]->Placed()) move.spots.emplace_back(*laid[i], bestPlaces[i]);
        }
        move.spots.emplace_back(page.white, bestWhite);
        SDL_DestroyTexture(std::exchange(page.texture, nullptr));
    }
    page.texture = MakeTexture(renderer, best->Width(), bestRows);
    SDL_SetTextureScaleMode(page.texture, SDL_ScaleModeLinear);
    if (premultiplied) SDL_SetTextureBlendMode(page.texture, PremultipliedBlending());
    page.width = best->Width();
    page.height = bestRows;
    page.grewInFrame = move.from && adding ? frame : 0;
    move.to = page.texture;
    move.toSize = Vec2(page.width, page.height);
    page.room = *best;
    page.room.SetHeight(bestRows);
    page.white = {bestWhite.x, bestWhite.y, kWhiteBlockSize, kWhiteBlockSize, frame, 1};
    for (std::size_t i = 0; i < laid.size(); ++i) {
        laid[i]->x = bestPlaces[i].x;
        laid[i]->y = bestPlaces[i].y;
    }

    Upload(page, page.white.x, page.white.y, kWhiteBlockSize, kWhiteBlockSize,
           std::vector<std::uint8_t>(kWhiteBlockSize * kWhiteBlockSize * 4, 255));
    for (const std::size_t image : page.images) {
        // What waits to be laid goes straight to its last place.
        if (IsPending(image)) continue;
        // A picture that could not be read was reported when it was first drawn; what its texels on the new texture
        // hold is not known.
        try {
            UploadImage(page, images[image], spots[image]);
        } catch (const std::exception&) {
            ++generation;
        }
    }
    for (KeptGlyph* glyph : keptGlyphs) UploadGlyph(page, *glyph);
    if (move.from && onMoved) onMoved();
    moves.clear();
    return true;
}

void Textures::UploadImage(const Page& page, const Image& image, const Spot& spot) const {
    Upload(page, spot.x, spot.y, spot.width, spot.height, image.picture->ReadPixels(image.level));
}

std::size_t Textures::PendingBytes() const {
    std::size_t bytes = 0;
    for (const Pending& waiting : pending) bytes += waiting.pixels.size();
    return bytes;
}

bool Textures::IsPending(std::size_t image) const {
    return std::ranges::any_of(pending, [&](const Pending& waiting) { return waiting.image == image; });
}

void Textures::UploadPending() {
    for (Pending& waiting : pending) {
        const Image& image = images[waiting.image];
        const Spot& spot = spots[waiting.image];
        const Page& page = pages[image.picture->PageOf(image.level)];
        if (page.texture && spot.Placed())
            Upload(page, spot.x, spot.y, spot.width, spot.height, std::move(waiting.pixels));
    }
    pending.clear();
}

void Textures::UploadGlyph(const Page& page, KeptGlyph& glyph) const {
    const Spot& spot = glyph.spot;
    Upload(page, spot.x, spot.y, spot.width, spot.height, WhitePixels(glyph.bitmap));
    const Content content = glyph.glyph.region.content;
    glyph.glyph.region = RegionOf(page, spot);
    glyph.glyph.region.content = content;
}

void Textures::Unload(std::size_t number) {
    Page& page = pages[number];
    if (page.texture) {
        page.areaLastHeld = std::size_t(page.room.Used()) * std::size_t(page.width);
        SDL_DestroyTexture(std::exchange(page.texture, nullptr));
    }
    for (const std::size_t image : page.images) spots[image] = {};
    std::erase_if(pending, [&](const Pending& waiting) {
        return images[waiting.image].picture->PageOf(images[waiting.image].level) == number;
    });
    page.images.clear();
    if (number == glyphPage) ForgetGlyphs();
    if (number == lastPage) lastPage = glyphPage;
}

void Textures::Upload(const Page& page, int x, int y, int width, int height, std::vector<std::uint8_t> pixels) const {
    if (!premultiplied) Straighten(pixels);
    const SDL_Rect area{x, y, width, height};
    SDL_UpdateTexture(page.texture, &area, pixels.data(), width * 4);
}

Region Textures::RegionIn(SDL_Texture* texture, Vec2 size, int x, int y, int width, int height) {
    return {texture, Vec2(x, y + height) / size, Vec2(width, -height) / size, size};
}

Region Textures::RegionIn(SDL_Texture* texture, Vec2 size, const Spot& spot) {
    return RegionIn(texture, size, spot.x + spot.inset, spot.y + spot.inset, spot.width - 2 * spot.inset,
                    spot.height - 2 * spot.inset);
}

Region Textures::RegionOf(const Page& page, const Spot& spot) {
    return RegionIn(page.texture, Vec2(page.width, page.height), spot);
}

Region Textures::Locate(const PictureData& picture, std::size_t level) {
    const std::size_t number = picture.PageOf(level), image = picture.firstImage + level;
    const BakedImage& baked = picture.baked.images[level];
    Spot& spot = spots[image];
    spot.lastFrame = frame;
    if (!spot.Placed()) {
        images[image] = {&picture, level};
        spot = {-1, 0, baked.PaddedWidth(), baked.PaddedHeight(), frame, kImagePadding};
        if (!Reserve(number, spot)) throw std::runtime_error("no texture holds the picture " + picture.baked.name);
        pages[number].images.push_back(image);
        // What waits is laid where it is now rather than held beside more than so many bytes, which the frame's
        // highest use of memory would otherwise grow by.
        if (!pending.empty() && PendingBytes() + std::size_t(spot.width * spot.height) * 4 > kMostPendingBytes)
            UploadPending();
        // Placed first, so that a damaged file is reported once and not on every frame. It is read now, and laid on
        // the page once the frame's places are known.
        pending.push_back({image, picture.ReadPixels(level)});
    }
    Region region = RegionOf(Use(number), spot);
    region.content.image = image + 1;
    return region;
}

void Textures::KeepShown(const PictureData& picture, std::size_t level) {
    Spot& spot = spots[picture.firstImage + level];
    if (!spot.Placed()) return;
    spot.lastFrame = frame;
    pages[picture.PageOf(level)].lastFrame = frame;
}

Region Textures::Place(const PictureData& picture, std::size_t level) const {
    const std::size_t number = picture.PageOf(level);
    const BakedImage& baked = picture.baked.images[level];
    if (const Spot& spot = spots[picture.firstImage + level]; spot.Placed()) return RegionOf(pages[number], spot);
    const AtlasPage& atlas = PictureIndex::Get().pages[number];
    return RegionIn(nullptr, Vec2(atlas.width, atlas.height), baked.x + kImagePadding, baked.y + kImagePadding,
                    baked.width, baked.height);
}

Region Textures::White() {
    const Page& page = Use(lastPage);
    return RegionOf(page, page.white);
}

const Textures::Glyph* Textures::Locate(const GlyphKey& key) {
    Use(glyphPage);
    if (const auto known = glyphs.find(key); known != glyphs.end()) {
        known->second.spot.lastFrame = frame;
        return &known->second.glyph;
    }
    Font::Bitmap bitmap = key.font->Render(key.glyph, key.emPixels, float(key.outlineQuarters) / 4.f);
    const float em = float(key.emPixels);
    const Rect box{Vec2(bitmap.left - 1, bitmap.top - bitmap.height - 1) / em,
                   Vec2(bitmap.left + bitmap.width + 1, bitmap.top + 1) / em};
    if (bitmap.coverage.empty()) {
        KeptGlyph& inkless = glyphs[key];
        inkless.spot.lastFrame = frame;
        return &inkless.glyph;
    }
    const int width = bitmap.width + 2 * kGlyphMargin, height = bitmap.height + 2 * kGlyphMargin;
    if (glyphPixels + std::size_t(width * height) > std::size_t(kGlyphAreaPixels)) return nullptr;
    KeptGlyph& glyph = glyphs[key];
    glyph.spot = {-1, 0, width, height, frame, kGlyphMargin - 1};
    glyph.bitmap = std::move(bitmap);
    glyph.glyph.box = box;
    glyph.glyph.region.content.glyph = key;
    if (!Reserve(glyphPage, glyph.spot)) {
        glyphs.erase(key);
        return nullptr;
    }
    glyphPixels += std::size_t(width * height);
    UploadGlyph(Use(glyphPage), glyph);
    return &glyph.glyph;
}

void Textures::ForgetGlyphs() {
    glyphs.clear();
    glyphPixels = 0;
}

void Textures::Redirect(SDL_Texture*& texture, std::array<Painter::Corner, 4>& corners,
                        const std::array<Vec2, 4>& shares) const {
    for (const Move& move : moves) {
        if (texture != move.from) continue;
        // The quad lies within the spot of the picture, glyph or white that it shows.
        glm::dvec2 middle{};
        for (const Painter::Corner& corner : corners) middle += glm::dvec2(corner.uv) * glm::dvec2(move.fromSize) / 4.0;
        const auto holder = std::ranges::find_if(move.spots, [&](const auto& moved) {
            const Spot& spot = moved.first;
            return middle.x >= spot.x && middle.x <= spot.x + spot.width && middle.y >= spot.y &&
                   middle.y <= spot.y + spot.height;
        });
        if (holder == move.spots.end()) continue;
        // Its corners in shares of what the spot shows, placed again as the painter places them, so that the quad
        // comes out as it will next frame to the last bit: a driver that samples in fixed point can tell the
        // difference.
        Spot placed = holder->first;
        placed.x = holder->second.x;
        placed.y = holder->second.y;
        const Region after = RegionIn(move.to, move.toSize, placed);
        for (std::size_t i = 0; i < corners.size(); ++i) corners[i].uv = after.bottomLeft + shares[i] * after.span;
        texture = move.to;
    }
}

void Textures::StartFrame(bool freeUnshown) { keptSince = freeUnshown ? frame : 0; }

void Textures::EndFrame(bool freeUnshown) {
    for (std::size_t number = 0; number < pages.size(); ++number) {
        Page& page = pages[number];
        if (!page.texture) continue;
        const bool stale = freeUnshown ? page.lastFrame != frame : page.lastFrame + kFramesKept <= frame;
        if (number != glyphPage && stale) {
            Unload(number);
        } else if (freeUnshown) {
            // What a closed screen showed is left out when the page is next made anew, unless it is drawn again first.
            for (const std::size_t image : page.images) {
                if (spots[image].lastFrame != frame) spots[image].lastFrame = 0;
            }
            if (number != glyphPage) continue;
            for (auto& [key, glyph] : glyphs) {
                if (glyph.spot.lastFrame != frame) glyph.spot.lastFrame = 0;
            }
        } else if (page.grewInFrame > 0 && frame == page.grewInFrame + kFramesKept) {
            const int used = page.room.Used();
            if (std::int64_t(page.height - used - used / 8) * page.width >= std::int64_t(kLeastTexelsTrimmed)) {
                Remake(number, nullptr, frame + 1 - kFramesKept, 1);
            }
        }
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
