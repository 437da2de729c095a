#include "engine/draw/KeptLayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Time.h"

namespace hf {
namespace {

// A veil darkens enough of what lies beneath it that what moves there need not be drawn again.
constexpr float kLeastVeilAlpha = 0.75f;
// A layer that nothing has been drawn from for this many frames is freed.
constexpr std::uint64_t kFramesUnused = 60;

// Mixes words into a key that is never 0.
class Key {
public:
    Key& Add(std::uint64_t word) {
        hash = (hash ^ word) * 0x9e3779b97f4a7c15;
        hash ^= hash >> 31;
        return *this;
    }
    template <class T>
    Key& AddBytes(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (std::size_t at = 0; at < sizeof value; at += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + at, std::min<std::size_t>(8, sizeof value - at));
            Add(word);
        }
        return *this;
    }
    std::uint64_t Value() const { return hash == 0 ? 1 : hash; }

private:
    std::uint64_t hash = 0xcbf29ce484222325;
};

// All that a quad shows.
std::uint64_t KeyOf(const KeptLayer::Quad& quad, const std::vector<SDL_Rect>& clips) {
    Key key;
    key.AddBytes(quad.texture).AddBytes(quad.corners).AddBytes(clips[quad.clip]);
    return key.Add(std::uint64_t(quad.blend) | std::uint64_t(quad.nearest) << 8 | std::uint64_t(quad.solid) << 9)
        .Value();
}

double Area(const Rect& pixels) { return double(pixels.Size().x) * double(pixels.Size().y); }

bool IsVeil(const KeptLayer::Quad& quad, Vec2 size) {
    if (!quad.solid || quad.blend != Blend::Normal) return false;
    const Painter::Corner& first = quad.corners[0];
    for (const Painter::Corner& corner : quad.corners) {
        if (corner.color.a < kLeastVeilAlpha || corner.color.r != first.color.r || corner.color.g != first.color.g ||
            corner.color.b != first.color.b) {
            return false;
        }
    }
    // Upright, and over the whole viewport.
    const auto& c = quad.corners;
    const bool upright = (c[0].position.x == c[3].position.x && c[1].position.x == c[2].position.x &&
                          c[0].position.y == c[1].position.y && c[2].position.y == c[3].position.y) ||
                         (c[0].position.y == c[3].position.y && c[1].position.y == c[2].position.y &&
                          c[0].position.x == c[1].position.x && c[2].position.x == c[3].position.x);
    return upright && quad.pixels.min.x <= 0.f && quad.pixels.min.y <= 0.f && quad.pixels.max.x >= size.x &&
           quad.pixels.max.y >= size.y;
}

}  // namespace

void KeptLayer::Grid::Reset(Vec2 size) {
    columns = std::max(1, int(std::ceil(size.x / kSide)));
    rows = std::max(1, int(std::ceil(size.y / kSide)));
    squares.assign(std::size_t(columns * rows), 0);
}

KeptLayer::Grid::Span KeptLayer::Grid::SpanOf(const Rect& pixels) const {
    const auto square = [](float pixel, int most) { return std::clamp(int(std::floor(pixel / kSide)), 0, most); };
    const auto past = [](float pixel, int most) { return std::clamp(int(std::ceil(pixel / kSide)), 0, most); };
    return {square(pixels.min.x, columns), square(pixels.min.y, rows), past(pixels.max.x, columns),
            past(pixels.max.y, rows)};
}

void KeptLayer::Grid::Mark(const Rect& pixels, std::uint8_t marks) {
    const Span span = SpanOf(pixels);
    for (int row = span.top; row < span.bottom; ++row) {
        std::uint8_t* square = &squares[std::size_t(row * columns)];
        for (int column = span.left; column < span.right; ++column) square[column] |= marks;
    }
}

bool KeptLayer::Grid::Has(const Rect& pixels, std::uint8_t marks) const {
    const Span span = SpanOf(pixels);
    for (int row = span.top; row < span.bottom; ++row) {
        const std::uint8_t* square = &squares[std::size_t(row * columns)];
        for (int column = span.left; column < span.right; ++column) {
            if (square[column] & marks) return true;
        }
    }
    return false;
}

double KeptLayer::Grid::Area(std::uint8_t marks) const {
    const auto count = std::ranges::count_if(squares, [&](std::uint8_t square) { return (square & marks) != 0; });
    return double(count) * kSide * kSide;
}

KeptLayer::KeptLayer(SDL_Renderer* target, bool premultiplied)
    : renderer(target), mayLieBeneath(premultiplied), works(SDL_RenderTargetSupported(target)) {}

KeptLayer::~KeptLayer() { Free(); }

void KeptLayer::Free() {
    if (texture) SDL_DestroyTexture(texture);
    texture = nullptr;
    keptIdentity = 0;
}

std::size_t KeptLayer::Bytes() const { return texture ? std::size_t(width) * std::size_t(height) * 4 : 0; }

bool KeptLayer::IsSettled(const Seen& state, std::uint64_t now) {
    return now - state.since >= kSettleFrames && (state.lastMoved == 0 || now - state.lastMoved >= kSettleFrames);
}

KeptLayer::Seen& KeptLayer::Remember(std::uint64_t key, std::uint64_t now) {
    const std::size_t mask = seen.size() - 1;
    for (std::size_t at = key & mask;; at = (at + 1) & mask) {
        Slot& slot = seen[at];
        if (slot.key == key) return slot.state;
        if (slot.key != 0) continue;
        slot.key = key;
        slot.state = {now, now, 0};
        // Drawn in the frame before, it goes on from there.
        const std::size_t maskBefore = seenBefore.size() - 1;
        for (std::size_t before = key & maskBefore; !seenBefore.empty(); before = (before + 1) & maskBefore) {
            const Slot& old = seenBefore[before];
            if (old.key == 0) break;
            if (old.key != key) continue;
            if (old.state.lastFrame + 1 == now) slot.state = old.state;
            break;
        }
        slot.state.lastFrame = now;
        return slot.state;
    }
}

const KeptLayer::Plan& KeptLayer::Unused(std::uint64_t now) {
    if (texture && lastUsed + kFramesUnused < now) Free();
    plan.use = plan.redraw = plan.overWhatMoves = false;
    return plan;
}

const KeptLayer::Plan& KeptLayer::Sort(const std::vector<Quad>& quads, const std::vector<SDL_Rect>& clips, Vec2 size,
                                       bool intact, std::uint64_t pictures) {
    const std::uint64_t now = frame++;
    const std::size_t count = quads.size();
    const double screen = double(size.x) * double(size.y);
    wanted = size;

    // Frames not drawn may have changed anything unseen: nothing counts as settled across them.
    const std::uint64_t step = Time::Frame();
    const bool skipped = step > lastStep + kMostStepsBetween;
    lastStep = step;
    if (skipped || !works) {
        keptIdentity = 0;
        seen.clear();
        seenBefore.clear();
        return Unused(now);
    }

    // The last veil: what lies beneath it is kept as it is.
    std::size_t beneath = 0;
    for (std::size_t i = count; i-- > 0;) {
        if (IsVeil(quads[i], size)) {
            beneath = i;
            break;
        }
    }

    std::swap(seen, seenBefore);
    std::size_t capacity = 64;
    while (capacity < 2 * count) capacity *= 2;
    seen.assign(capacity, Slot{});
    keys.resize(count);
    states.resize(count);
    double settled = 0;
    for (std::size_t i = 0; i < count; ++i) {
        keys[i] = KeyOf(quads[i], clips);
        states[i] = &Remember(keys[i], now);
        if (i < beneath || IsSettled(*states[i], now)) settled += Area(quads[i].pixels);
    }
    if (!intact) keptIdentity = 0;
    if (!intact || settled < kLeastSaving * screen) return Unused(now);

    // A quad that has settled is kept unless something live lies beneath it that must be drawn after the picture. One
    // that has not is drawn beneath the picture where nothing kept or drawn over it comes before it, and over it
    // otherwise.
    constexpr std::uint8_t kKeptMark = 1, kOverMark = 2;
    grid.Reset(size);
    plan.places.resize(count);
    Key identity;
    identity.Add(pictures).AddBytes(size);
    double keptArea = 0;
    bool anyBeneath = false;
    for (std::size_t i = 0; i < count; ++i) {
        const Rect& pixels = quads[i].pixels;
        const bool isSettled = IsSettled(*states[i], now);
        if ((i < beneath || isSettled) && !grid.Has(pixels, kOverMark)) {
            plan.places[i] = Place::Kept;
            grid.Mark(pixels, kKeptMark);
            keptArea += Area(pixels);
            // Beneath a veil, what moves is kept wherever it was when the layer was last drawn.
            if (i >= beneath || isSettled) identity.Add(keys[i]);
            continue;
        }
        if (isSettled) states[i]->lastMoved = now;
        if (mayLieBeneath && !grid.Has(pixels, kKeptMark | kOverMark)) {
            plan.places[i] = Place::Beneath;
            anyBeneath = true;
            continue;
        }
        plan.places[i] = Place::Over;
        grid.Mark(pixels, kOverMark);
    }
    // Over what moves, the picture is drawn only where it shows; otherwise it replaces all of the viewport.
    const double cost = anyBeneath ? grid.Area(kKeptMark) : screen;
    if (keptArea < cost + kLeastSaving * screen) return Unused(now);

    identity.Add(anyBeneath);
    plan.use = true;
    plan.overWhatMoves = anyBeneath;
    plan.redraw = !texture || identity.Value() != keptIdentity;
    keptIdentity = identity.Value();
    lastUsed = now;
    return plan;
}

bool KeptLayer::StartTaking() {
    const int w = int(wanted.x), h = int(wanted.y);
    if (texture && (w != width || h != height)) Free();
    if (!texture) {
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!texture) {
            works = false;
            return false;
        }
        // Copied texel for pixel.
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        width = w;
        height = h;
    }
    if (SDL_SetRenderTarget(renderer, texture) != 0) {
        works = false;
        Free();
        return false;
    }
    // Over what moves the picture starts from nothing; otherwise from what the frame is cleared to.
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    if (plan.overWhatMoves) SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    overWhatMoves = plan.overWhatMoves;
    return true;
}

void KeptLayer::EndTaking() {
    FindPieces();
    SDL_SetRenderTarget(renderer, nullptr);
}

void KeptLayer::FindPieces() {
    pieces.clear();
    opaqueTiles.clear();
    const Rect whole{{0.f, 0.f}, Vec2(width, height)};
    if (!overWhatMoves) {
        pieces.push_back({whole, true});
        return;
    }
    tileColumns = (width + kTile - 1) / kTile;
    tileRows = (height + kTile - 1) / kTile;
    opaqueTiles.assign(std::size_t(tileColumns * tileRows), false);
    std::vector<std::uint8_t> strip(std::size_t(width) * kTile * 4);
    // Of each square of a row: whether anything shows in it, and whether all of it is opaque.
    std::vector<bool> inked, opaque;
    struct Open {
        int left, right, top;
        bool opaque;
    };
    std::vector<Open> open, next;
    const auto close = [&](const Open& span, int bottom) {
        pieces.push_back(
            {{Vec2(span.left * kTile, span.top * kTile), glm::min(Vec2(span.right * kTile, bottom * kTile), whole.max)},
             span.opaque});
    };
    for (int row = 0; row <= tileRows; ++row) {
        next.clear();
        if (row < tileRows) {
            const int top = row * kTile, rows = std::min(kTile, height - top);
            const SDL_Rect from{0, top, width, rows};
            if (SDL_RenderReadPixels(renderer, &from, SDL_PIXELFORMAT_RGBA32, strip.data(), width * 4) != 0) {
                // Unknown, so drawn whole and blended.
                pieces = {{whole, false}};
                opaqueTiles.clear();
                return;
            }
            inked.assign(std::size_t(tileColumns), false);
            opaque.assign(std::size_t(tileColumns), true);
            for (int y = 0; y < rows; ++y) {
                const std::uint8_t* pixel = &strip[std::size_t(y * width) * 4];
                for (int x = 0; x < width; ++x, pixel += 4) {
                    const std::size_t column = std::size_t(x / kTile);
                    std::uint32_t word = 0;
                    std::memcpy(&word, pixel, 4);
                    if (word != 0) inked[column] = true;
                    if (pixel[3] != 255) opaque[column] = false;
                }
            }
            for (int column = 0; column < tileColumns;) {
                if (!inked[std::size_t(column)]) {
                    ++column;
                    continue;
                }
                const bool isOpaque = opaque[std::size_t(column)];
                const int from = column;
                while (column < tileColumns && inked[std::size_t(column)] && opaque[std::size_t(column)] == isOpaque) {
                    opaqueTiles[std::size_t(row * tileColumns + column)] = isOpaque;
                    ++column;
                }
                next.push_back({from, column, row, isOpaque});
            }
        }
        // A span that goes on with the same squares in this row grows down into it.
        for (const Open& span : open) {
            const auto same = std::ranges::find_if(next, [&](const Open& o) {
                return o.left == span.left && o.right == span.right && o.opaque == span.opaque;
            });
            if (same != next.end()) {
                same->top = span.top;
            } else {
                close(span, row);
            }
        }
        std::swap(open, next);
    }
}

bool KeptLayer::Unhidden(const Rect& area, std::vector<Rect>& parts) const {
    parts.clear();
    const Rect squares{{0.f, 0.f}, Vec2(tileColumns * kTile, tileRows * kTile)};
    const Rect inner{glm::max(area.min, squares.min), glm::min(area.max, squares.max)};
    if (opaqueTiles.empty() || !overWhatMoves || inner.min.x >= inner.max.x || inner.min.y >= inner.max.y) {
        parts.push_back(area);
        return true;
    }
    // Beyond the squares nothing is hidden: the bands above and below, and beside what lies between.
    const auto add = [&](Vec2 from, Vec2 to) {
        if (from.x < to.x && from.y < to.y) parts.push_back({from, to});
    };
    add(area.min, {area.max.x, inner.min.y});
    add({area.min.x, inner.max.y}, area.max);
    add({area.min.x, inner.min.y}, {inner.min.x, inner.max.y});
    add({inner.max.x, inner.min.y}, {area.max.x, inner.max.y});

    const int left = int(std::floor(inner.min.x / kTile)), right = int(std::ceil(inner.max.x / kTile));
    const int top = int(std::floor(inner.min.y / kTile)), bottom = int(std::ceil(inner.max.y / kTile));
    const auto hidden = [&](int row, int column) { return opaqueTiles[std::size_t(row * tileColumns + column)]; };
    // A square that the area covers in part is hidden only if all of it is opaque.
    struct Open {
        int left, right, top;
    };
    std::vector<Open> open, next;
    const auto close = [&](const Open& span, int bottomRow) {
        add(glm::max(inner.min, Vec2(span.left * kTile, span.top * kTile)),
            glm::min(inner.max, Vec2(span.right * kTile, bottomRow * kTile)));
    };
    for (int row = top; row <= bottom; ++row) {
        next.clear();
        for (int column = left; row < bottom && column < right;) {
            if (hidden(row, column)) {
                ++column;
                continue;
            }
            const int from = column;
            while (column < right && !hidden(row, column)) ++column;
            next.push_back({from, column, row});
        }
        // A span that goes on with the same squares in this row grows down into it.
        for (const Open& span : open) {
            const auto same =
                std::ranges::find_if(next, [&](const Open& o) { return o.left == span.left && o.right == span.right; });
            if (same != next.end()) {
                same->top = span.top;
            } else {
                close(span, row);
            }
        }
        std::swap(open, next);
    }
    return !parts.empty();
}

}  // namespace hf
