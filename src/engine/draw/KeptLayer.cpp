#include "engine/draw/KeptLayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Time.h"

namespace hf {
namespace {

// A veil darkens enough of what lies beneath it that what moves there need not be drawn again.
constexpr float kLeastVeilAlpha = 0.75f;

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
    highest.assign(std::size_t(columns * rows), 0);
    sheets.assign(highest.size(), 0);
}

KeptLayer::Grid::Span KeptLayer::Grid::SpanOf(const Rect& pixels) const {
    const auto square = [](float pixel, int most) { return std::clamp(int(std::floor(pixel / kSide)), 0, most); };
    const auto past = [](float pixel, int most) { return std::clamp(int(std::ceil(pixel / kSide)), 0, most); };
    return {square(pixels.min.x, columns), square(pixels.min.y, rows), past(pixels.max.x, columns),
            past(pixels.max.y, rows)};
}

void KeptLayer::Grid::Mark(const Rect& pixels, Level level) {
    const Span span = SpanOf(pixels);
    const std::uint8_t sheet = IsSheet(level) ? std::uint8_t(1u << SheetAt(level)) : 0;
    for (int row = span.top; row < span.bottom; ++row) {
        const std::size_t first = std::size_t(row * columns);
        for (std::size_t at = first + std::size_t(span.left); at < first + std::size_t(span.right); ++at) {
            highest[at] = std::max(highest[at], level);
            sheets[at] |= sheet;
        }
    }
}

KeptLayer::Level KeptLayer::Grid::Highest(const Rect& pixels) const {
    const Span span = SpanOf(pixels);
    Level most = 0;
    for (int row = span.top; row < span.bottom; ++row) {
        const std::size_t first = std::size_t(row * columns);
        for (std::size_t at = first + std::size_t(span.left); at < first + std::size_t(span.right); ++at) {
            most = std::max(most, highest[at]);
        }
    }
    return most;
}

double KeptLayer::Grid::Area(int sheet) const {
    const auto count = std::ranges::count_if(sheets, [&](std::uint8_t bits) { return (bits >> sheet & 1) != 0; });
    return double(count) * kSide * kSide;
}

KeptLayer::KeptLayer(SDL_Renderer* target, bool premultiplied)
    : renderer(target), mayLieBeneath(premultiplied), works(SDL_RenderTargetSupported(target)) {}

KeptLayer::~KeptLayer() {
    for (Sheet& sheet : sheets) Free(sheet);
}

void KeptLayer::Free(Sheet& sheet) {
    if (sheet.texture) SDL_DestroyTexture(sheet.texture);
    sheet.texture = nullptr;
    sheet.identity = 0;
}

std::size_t KeptLayer::Bytes() const {
    std::size_t bytes = 0;
    for (const Sheet& sheet : sheets) {
        if (sheet.texture) bytes += std::size_t(sheet.width) * std::size_t(sheet.height) * 4;
    }
    return bytes;
}

bool KeptLayer::IsSettled(const Seen& state, std::uint64_t now) { return now - state.since >= kSettleFrames; }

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

const KeptLayer::Plan& KeptLayer::Unused() {
    // A sheet that a frame does not show is freed at once: the frames between two screens, which hold the pages of
    // both, show none.
    for (Sheet& sheet : sheets) Free(sheet);
    plan.use = false;
    plan.sheets = 0;
    return plan;
}

bool KeptLayer::Arrange(const std::vector<Quad>& quads, std::size_t beneath, int most, Vec2 size,
                        std::uint64_t pictures, std::uint64_t now) {
    const double screen = double(size.x) * double(size.y);
    const std::size_t count = quads.size();
    grid.Reset(size);
    plan.levels.resize(count);
    lifts.assign(count, 0);
    std::array<Key, kMostSheets> kept;
    for (Key& key : kept) key.Add(pictures).AddBytes(size);
    std::array<double, kMostSheets> keptArea{};
    bool anyBeneath = false;
    for (std::size_t i = 0; i < count; ++i) {
        const Rect& pixels = quads[i].pixels;
        // The lowest level over all that it overlaps: a sheet for what has settled, while there is one, and otherwise
        // the live quads over it.
        // What has lately lain over something live stays as high for a while, so that what lies beneath it coming and
        // going, as a blinking mark does, changes no sheet.
        const Level below = grid.Highest(pixels);
        Seen& state = *states[i];
        const bool lifted = state.lift > 0 && now - state.liftedAt < kSettleFrames;
        Level level = Level(2 * ((below + 1) / 2));
        if (settled[i]) {
            const Level least = lifted && SheetAt(state.lift) < most ? std::max(below, state.lift) : below;
            level = SheetAt(least) < most ? Level(2 * SheetAt(least) + 1) : Level(2 * ((least + 1) / 2));
        }
        if (!IsSheet(level) && !mayLieBeneath) level = Level(2 * most);
        if (settled[i] && below > 1) lifts[i] = below;
        plan.levels[i] = level;
        grid.Mark(pixels, level);
        if (!IsSheet(level)) {
            anyBeneath = anyBeneath || level == 0;
            continue;
        }
        const int sheet = SheetAt(level);
        keptArea[std::size_t(sheet)] += Area(pixels);
        // Beneath a veil, what moves is kept wherever it was when the sheet was last drawn.
        if (i >= beneath || IsSettled(*states[i], now)) kept[std::size_t(sheet)].Add(keys[i]);
    }
    plan.sheets = 0;
    for (int sheet = 0; sheet < most && keptArea[std::size_t(sheet)] > 0.; ++sheet) {
        // Over what moves, a sheet is drawn only where it shows; otherwise it replaces all of the viewport.
        const bool overLive = sheet > 0 || anyBeneath;
        const double cost = overLive ? grid.Area(sheet) : screen;
        if (keptArea[std::size_t(sheet)] < cost + kLeastSaving * screen) return false;
        overWhatMoves[std::size_t(sheet)] = overLive;
        identities[std::size_t(sheet)] = kept[std::size_t(sheet)].Add(overLive).Value();
        plan.sheets = sheet + 1;
    }
    return plan.sheets > 0;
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
    if (skipped || !intact || !works) {
        for (Sheet& sheet : sheets) sheet.identity = 0;
    }
    if (skipped || !works) {
        seen.clear();
        seenBefore.clear();
        return Unused();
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
    settled.resize(count);
    double settledArea = 0;
    for (std::size_t i = 0; i < count; ++i) {
        keys[i] = KeyOf(quads[i], clips);
        states[i] = &Remember(keys[i], now);
        settled[i] = i < beneath || IsSettled(*states[i], now);
        if (settled[i]) settledArea += Area(quads[i].pixels);
    }
    if (!intact || settledArea < kLeastSaving * screen) return Unused();

    // As many sheets as pay.
    int most = mayLieBeneath ? kMostSheets : 1;
    while (most > 0 && !Arrange(quads, beneath, most, size, pictures, now)) --most;
    for (std::size_t i = 0; i < count; ++i) {
        if (lifts[i] > 0) *states[i] = {states[i]->since, states[i]->lastFrame, lifts[i], now};
    }
    if (most == 0) return Unused();

    plan.use = true;
    for (int i = 0; i < kMostSheets; ++i) {
        Sheet& sheet = sheets[std::size_t(i)];
        if (i >= plan.sheets) {
            Free(sheet);
            continue;
        }
        plan.redraw[std::size_t(i)] = !sheet.texture || sheet.identity != identities[std::size_t(i)];
    }
    return plan;
}

bool KeptLayer::StartTaking(int index) {
    Sheet& sheet = sheets[std::size_t(index)];
    const int w = int(wanted.x), h = int(wanted.y);
    if (sheet.texture && (w != sheet.width || h != sheet.height)) Free(sheet);
    if (!sheet.texture) {
        sheet.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!sheet.texture) {
            works = false;
            return false;
        }
        // Copied texel for pixel.
        SDL_SetTextureScaleMode(sheet.texture, SDL_ScaleModeNearest);
        sheet.width = w;
        sheet.height = h;
    }
    sheet.overWhatMoves = overWhatMoves[std::size_t(index)];
    sheet.identity = identities[std::size_t(index)];
    return true;
}

bool KeptLayer::OverWhatMoves(int index) const { return overWhatMoves[std::size_t(index)]; }

// Reads the frame's viewport a strip at a time, so that little more than a sheet itself is ever held for it.
template <class Use>
bool KeptLayer::ReadFrame(int width, int height, Use use) {
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer, &viewport);
    strip.resize(std::size_t(width) * kTile * 4);
    for (int top = 0; top < height; top += kTile) {
        const int rows = std::min(kTile, height - top);
        const SDL_Rect from{viewport.x, viewport.y + top, width, rows};
        if (SDL_RenderReadPixels(renderer, &from, SDL_PIXELFORMAT_RGBA32, strip.data(), width * 4) != 0) return false;
        use(top, rows);
    }
    return true;
}

void KeptLayer::TakeShowThrough(int index) {
    const Sheet& sheet = sheets[std::size_t(index)];
    showThrough.resize(std::size_t(sheet.width) * std::size_t(sheet.height));
    const bool read = ReadFrame(sheet.width, sheet.height, [&](int top, int rows) {
        for (std::size_t i = 0; i < std::size_t(rows * sheet.width); ++i) {
            showThrough[std::size_t(top * sheet.width) + i] = strip[4 * i];
        }
    });
    if (!read) showThrough.clear();
}

void KeptLayer::Take(int index) {
    Sheet& sheet = sheets[std::size_t(index)];
    sheet.pieces.clear();
    sheet.opaqueTiles.clear();
    const Rect whole{{0.f, 0.f}, Vec2(sheet.width, sheet.height)};
    const bool overLive = sheet.overWhatMoves;
    if (overLive && showThrough.size() != std::size_t(sheet.width) * std::size_t(sheet.height)) {
        sheet.identity = 0;
        return;
    }
    sheet.tileColumns = (sheet.width + kTile - 1) / kTile;
    sheet.tileRows = (sheet.height + kTile - 1) / kTile;
    sheet.opaqueTiles.assign(std::size_t(sheet.tileColumns * sheet.tileRows), false);
    // Of each square of a row: whether anything shows in it, and whether all of it is opaque.
    std::vector<bool> inked, opaque;
    struct Open {
        int left, right, top;
        bool opaque;
    };
    std::vector<Open> open, next;
    const auto close = [&](const Open& span, int bottom) {
        sheet.pieces.push_back(
            {{Vec2(span.left * kTile, span.top * kTile), glm::min(Vec2(span.right * kTile, bottom * kTile), whole.max)},
             span.opaque});
    };
    // A span that goes on with the same squares in the next row grows down into it.
    const auto grow = [&](int row) {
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
        next.clear();
    };
    const bool read = ReadFrame(sheet.width, sheet.height, [&](int top, int rows) {
        const int row = top / kTile;
        inked.assign(std::size_t(sheet.tileColumns), false);
        opaque.assign(std::size_t(sheet.tileColumns), true);
        for (int y = 0; y < rows; ++y) {
            std::uint8_t* pixel = &strip[std::size_t(y * sheet.width) * 4];
            const std::uint8_t* through = overLive ? &showThrough[std::size_t((top + y) * sheet.width)] : nullptr;
            for (int x = 0; x < sheet.width; ++x, pixel += 4) {
                // Drawn over black, the colours are what the sheet adds; over white, in black, what shows through.
                pixel[3] = through ? std::uint8_t(255 - through[x]) : 255;
                const std::size_t column = std::size_t(x / kTile);
                std::uint32_t word = 0;
                std::memcpy(&word, pixel, 4);
                if (word != 0) inked[column] = true;
                if (pixel[3] != 255) opaque[column] = false;
            }
        }
        const SDL_Rect to{0, top, sheet.width, rows};
        SDL_UpdateTexture(sheet.texture, &to, strip.data(), sheet.width * 4);
        for (int column = 0; column < sheet.tileColumns;) {
            if (!inked[std::size_t(column)]) {
                ++column;
                continue;
            }
            const bool isOpaque = opaque[std::size_t(column)];
            const int from = column;
            while (column < sheet.tileColumns && inked[std::size_t(column)] &&
                   opaque[std::size_t(column)] == isOpaque) {
                sheet.opaqueTiles[std::size_t(row * sheet.tileColumns + column)] = isOpaque;
                ++column;
            }
            next.push_back({from, column, row, isOpaque});
        }
        grow(row);
    });
    grow(sheet.tileRows);
    showThrough.clear();
    showThrough.shrink_to_fit();
    if (!read) {
        sheet.identity = 0;
        sheet.pieces = {{whole, !overLive}};
    }
    // With nothing live beneath it, a sheet replaces all of the viewport.
    if (!overLive) {
        sheet.pieces = {{whole, true}};
        sheet.opaqueTiles.clear();
    }
}

bool KeptLayer::Unhidden(int index, const Rect& area, std::vector<Rect>& parts) const {
    const Sheet& sheet = sheets[std::size_t(index)];
    parts.clear();
    const Rect squares{{0.f, 0.f}, Vec2(sheet.tileColumns * kTile, sheet.tileRows * kTile)};
    const Rect inner{glm::max(area.min, squares.min), glm::min(area.max, squares.max)};
    if (sheet.opaqueTiles.empty() || !sheet.overWhatMoves || inner.min.x >= inner.max.x || inner.min.y >= inner.max.y) {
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
    const auto hidden = [&](int row, int column) {
        return sheet.opaqueTiles[std::size_t(row * sheet.tileColumns + column)];
    };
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
