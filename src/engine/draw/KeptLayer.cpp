#include "engine/draw/KeptLayer.h"

#include "engine/base/Time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace hf {
namespace {

// A veil darkens enough of what lies beneath it that what moves there need not be drawn again.
constexpr float kLeastVeilAlpha = 0.75f;
// A layer that nothing has been drawn from for this many frames is freed.
constexpr std::uint64_t kFramesUnused = 60;

// FNV-1a over the bytes of each value.
class Key {
public:
    template <class T>
    Key& Add(const T& value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (std::size_t i = 0; i < sizeof value; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3;
        return *this;
    }
    std::uint64_t Value() const { return hash == 0 ? 1 : hash; }

private:
    std::uint64_t hash = 0xcbf29ce484222325;
};

// Which picture or glyph a quad shows, wherever and however it shows it.
Key ContentKey(const KeptLayer::Quad& quad) {
    Key key;
    const GlyphKey& glyph = quad.content.glyph;
    key.Add(quad.content.image).Add(glyph.font).Add(glyph.glyph).Add(glyph.emPixels).Add(glyph.outlineQuarters);
    return key;
}

// All that a quad shows, wherever that lies on the graphics card, from the key of its content.
std::uint64_t FullKey(const KeptLayer::Quad& quad, Key key) {
    key.Add(quad.blend).Add(quad.nearest).Add(quad.solid);
    key.Add(quad.clip.x).Add(quad.clip.y).Add(quad.clip.w).Add(quad.clip.h);
    for (std::size_t i = 0; i < quad.corners.size(); ++i) {
        const Painter::Corner& corner = quad.corners[i];
        key.Add(corner.position.x).Add(corner.position.y).Add(quad.shares[i].x).Add(quad.shares[i].y);
        key.Add(corner.color.r).Add(corner.color.g).Add(corner.color.b).Add(corner.color.a);
    }
    return key.Value();
}

double Area(const Rect& pixels) { return double(pixels.Size().x) * double(pixels.Size().y); }
double Area(const SDL_Rect& pixels) { return double(pixels.w) * double(pixels.h); }
// Whether `inner` lies within `outer`; an empty one lies within anything.
bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    if (SDL_RectEmpty(&inner)) return true;
    SDL_Rect both{};
    SDL_UnionRect(&outer, &inner, &both);
    return SDL_RectEquals(&both, &outer);
}

// The whole squares that `pixels` touch, within the whole pixels of `bounds`.
SDL_Rect Squares(const Rect& pixels, const Rect& bounds) {
    constexpr float kSide = float(KeptLayer::kTile);
    const int left = int(std::max(std::floor(pixels.min.x / kSide) * kSide, std::floor(bounds.min.x)));
    const int top = int(std::max(std::floor(pixels.min.y / kSide) * kSide, std::floor(bounds.min.y)));
    const int right = int(std::min(std::ceil(pixels.max.x / kSide) * kSide, std::ceil(bounds.max.x)));
    const int bottom = int(std::min(std::ceil(pixels.max.y / kSide) * kSide, std::ceil(bounds.max.y)));
    return {left, top, right - left, bottom - top};
}

// Rectangles, and what bounds them all, to tell quickly whether another overlaps one.
class Areas {
public:
    void Add(const Rect& area) {
        bounds = areas.empty() ? area : Rect{glm::min(bounds.min, area.min), glm::max(bounds.max, area.max)};
        areas.push_back(area);
    }
    bool Overlap(const Rect& other) const {
        return !areas.empty() && bounds.Overlaps(other) &&
               std::ranges::any_of(areas, [&](const Rect& area) { return area.Overlaps(other); });
    }
    // The whole squares within `other` of those that overlap it; empty if none does.
    SDL_Rect SquaresOver(const Rect& other) const {
        SDL_Rect over{};
        if (areas.empty() || !bounds.Overlaps(other)) return over;
        for (const Rect& area : areas) {
            if (!area.Overlaps(other)) continue;
            const SDL_Rect squares = Squares(area, other);
            // A union with an empty rectangle is the other.
            SDL_UnionRect(&over, &squares, &over);
        }
        return over;
    }

private:
    std::vector<Rect> areas;
    Rect bounds{};
};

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
    return IsUpright(quad.corners) && quad.pixels.min.x <= 0.f && quad.pixels.min.y <= 0.f &&
           quad.pixels.max.x >= size.x && quad.pixels.max.y >= size.y;
}

}  // namespace

KeptLayer::KeptLayer(SDL_Renderer* target) : renderer(target) {}

KeptLayer::~KeptLayer() { Free(); }

void KeptLayer::Free() {
    if (texture) SDL_DestroyTexture(texture);
    texture = nullptr;
    keptIdentity = 0;
    held.clear();
    heldSettledBeneath.clear();
}

std::size_t KeptLayer::Bytes() const { return texture ? std::size_t(width) * std::size_t(height) * 4 : 0; }

template <class Use>
bool KeptLayer::ReadFrame(int w, int h, Use use) {
    // A strip at a time, so that little more than the picture itself is ever held for it.
    constexpr int kStripRows = 64;
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer, &viewport);
    std::vector<std::uint8_t> strip(std::size_t(w) * kStripRows * 4);
    for (int y = 0; y < h; y += kStripRows) {
        const int rows = std::min(kStripRows, h - y);
        const SDL_Rect from{viewport.x, viewport.y + y, w, rows};
        if (SDL_RenderReadPixels(renderer, &from, SDL_PIXELFORMAT_RGBA32, strip.data(), w * 4) != 0 ||
            !use(strip, y, rows)) {
            keptIdentity = 0;
            return false;
        }
    }
    return true;
}

void KeptLayer::Make(int w, int h) {
    if (texture && (w != width || h != height)) Free();
    if (!texture) {
        texture = MakeTexture(renderer, w, h);
        // Copied whole, pixel for pixel, over all that lies beneath.
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        width = w;
        height = h;
    }
}

void KeptLayer::Take(Vec2 size) {
    const int w = int(size.x), h = int(size.y);
    Make(w, h);
    ReadFrame(w, h, [&](const std::vector<std::uint8_t>& strip, int y, int rows) {
        const SDL_Rect to{0, y, w, rows};
        return SDL_UpdateTexture(texture, &to, strip.data(), w * 4) == 0;
    });
}

bool KeptLayer::TakeShowThrough(Vec2 size) {
    const int w = int(size.x), h = int(size.y);
    showThrough.resize(std::size_t(w) * std::size_t(h));
    return ReadFrame(w, h, [&](const std::vector<std::uint8_t>& strip, int y, int rows) {
        // Over white, each pixel is the share of white that shows through, alike in each channel.
        const std::uint8_t* pixel = strip.data();
        std::uint8_t* share = showThrough.data() + std::size_t(y) * std::size_t(w);
        for (std::size_t i = 0; i < std::size_t(w) * std::size_t(rows); ++i, pixel += 4) {
            *share++ = std::uint8_t((int(pixel[0]) + int(pixel[1]) + int(pixel[2]) + 1) / 3);
        }
        return true;
    });
}

bool KeptLayer::TakeColours(Vec2 size) {
    const int w = int(size.x), h = int(size.y);
    // What shows through is taken first, of the same frame.
    if (showThrough.size() != std::size_t(w) * std::size_t(h)) {
        keptIdentity = 0;
        return false;
    }
    Make(w, h);
    const int columns = (w + kTile - 1) / kTile;
    const auto squaresAcross = std::size_t(columns);
    std::vector<bool> shows(squaresAcross), hides(squaresAcross);
    pieces.clear();
    // The pieces that end where the row of squares being read begins, which a run alike in the next row lengthens.
    std::vector<std::size_t> open, stillOpen;
    const bool read = ReadFrame(w, h, [&](std::vector<std::uint8_t>& strip, int y, int rows) {
        // What the sheet holds is its colour over black, and as alpha what does not show through.
        for (int row = 0; row < rows; ++row) {
            if ((y + row) % kTile == 0) {
                std::fill(shows.begin(), shows.end(), false);
                std::fill(hides.begin(), hides.end(), true);
            }
            std::uint8_t* pixel = strip.data() + std::size_t(row) * w * 4;
            const std::uint8_t* through = showThrough.data() + std::size_t(y + row) * std::size_t(w);
            for (int x = 0; x < w; ++x, pixel += 4, ++through) {
                const auto alpha = std::uint8_t(255 - *through);
                pixel[3] = alpha;
                const auto column = std::size_t(x / kTile);
                if (alpha != 0 || pixel[0] != 0 || pixel[1] != 0 || pixel[2] != 0) shows[column] = true;
                if (alpha != 255) hides[column] = false;
            }
            // A row of squares ends: its runs of squares alike become pieces.
            if ((y + row + 1) % kTile == 0 || y + row + 1 == h) {
                const float top = float((y + row) / kTile * kTile), bottom = float(y + row + 1);
                for (int column = 0; column < columns;) {
                    const auto at = std::size_t(column);
                    if (!shows[at]) {
                        ++column;
                        continue;
                    }
                    int end = column + 1;
                    while (end < columns && shows[std::size_t(end)] && hides[std::size_t(end)] == hides[at]) ++end;
                    const float left = float(column * kTile), right = float(std::min(w, end * kTile));
                    Lengthen(pieces, open, stillOpen, {{{left, top}, {right, bottom}}, hides[at]});
                    column = end;
                }
                std::swap(open, stillOpen);
                stillOpen.clear();
            }
        }
        const SDL_Rect to{0, y, w, rows};
        return SDL_UpdateTexture(texture, &to, strip.data(), w * 4) == 0;
    });
    showThrough = {};
    return read;
}

void KeptLayer::Lengthen(std::vector<Piece>& pieces, const std::vector<std::size_t>& open,
                         std::vector<std::size_t>& stillOpen, const Piece& run) {
    const auto above = std::ranges::find_if(open, [&](std::size_t piece) {
        const Piece& was = pieces[piece];
        return was.pixels.min.x == run.pixels.min.x && was.pixels.max.x == run.pixels.max.x && was.opaque == run.opaque;
    });
    if (above != open.end()) {
        pieces[*above].pixels.max.y = run.pixels.max.y;
        stillOpen.push_back(*above);
    } else {
        stillOpen.push_back(pieces.size());
        pieces.push_back(run);
    }
}

double KeptLayer::SquaresCovered(const std::vector<Quad>& quads, const std::vector<bool>& which, Vec2 size) {
    const int columns = (int(size.x) + kTile - 1) / kTile, rows = (int(size.y) + kTile - 1) / kTile;
    squares.assign(std::size_t(columns) * std::size_t(rows), false);
    double covered = 0;
    for (std::size_t i = 0; i < quads.size(); ++i) {
        if (!which[i]) continue;
        const Rect& shown = quads[i].shown;
        const int left = std::max(0, int(shown.min.x) / kTile);
        const int right = std::min(columns, (int(std::ceil(shown.max.x)) + kTile - 1) / kTile);
        const int top = std::max(0, int(shown.min.y) / kTile);
        const int bottom = std::min(rows, (int(std::ceil(shown.max.y)) + kTile - 1) / kTile);
        for (int row = top; row < bottom; ++row) {
            for (int column = left; column < right; ++column) {
                const std::size_t square = std::size_t(row) * std::size_t(columns) + std::size_t(column);
                if (squares[square]) continue;
                squares[square] = true;
                covered += double(kTile) * double(kTile);
            }
        }
    }
    return covered;
}

bool KeptLayer::IsSettled(const Seen& state, bool overGround, std::uint64_t ahead) const {
    const std::uint64_t moved = overGround ? state.lastMovedOverGround : state.lastMoved;
    const std::uint64_t changed = std::max(state.since, moved);
    // What changed with the screen as it came waits the shorter while; on a screen that goes on changing most of
    // itself, what changes later waits the longer one, as anywhere else.
    const bool withScreen = changed <= lastNewScreen && changed < newScreenSince + kMostNewScreenFrames;
    return frame + ahead - changed >= (withScreen ? kQuickSettleFrames : kSettleFrames);
}

bool KeptLayer::IsSettledItself(const Seen& state) const {
    Seen itself = state;
    itself.lastMoved = itself.lastMovedOverGround = 0;
    return IsSettled(itself, false);
}

KeptLayer::Plan KeptLayer::Sort(const std::vector<Quad>& quads, Vec2 size, bool intact, std::uint64_t pictures,
                                bool sheets) {
    Plan plan;
    const std::size_t count = quads.size();
    const double screen = double(size.x) * double(size.y);

    // The last veil: what lies beneath it is kept as it is.
    std::size_t beneath = 0;
    for (std::size_t i = count; i-- > 0;) {
        if (IsVeil(quads[i], size)) {
            beneath = i;
            break;
        }
    }

    std::swap(seen, seenBefore);
    seen.clear();
    std::swap(contents, contentsBefore);
    contents.clear();
    std::vector<Seen*> states(count);
    std::vector<std::uint64_t> keys(count);
    // Whether each has settled, and whether it has if what changes at the bottom is the ground.
    std::vector<bool> settledNow(count), settledOverGround(count);
    std::vector<std::size_t> placeBefore(count);  // Of each quad in the last frame; 0 for one new in this frame.
    double settled = 0, settledWithGround = 0;
    // What has changed in this frame at the bottom, as a drifting sky does, is the ground where it covers enough: what
    // lies over it is kept as a sheet, drawn over it, and need not wait for it to settle.
    std::size_t moving = 0, still = 0;
    double movingArea = 0, stillArea = 0, newArea = 0, freshArea = 0;
    bool groundKnown = false;
    // Of the quads above the veil that changed in this frame, and of those above the ground, where there is one.
    Areas changing, changingOverGround;
    for (std::size_t i = 0; i < count; ++i) {
        const Key content = ContentKey(quads[i]);
        keys[i] = FullKey(quads[i], content);
        auto [at, isNew] = seen.try_emplace(keys[i]);
        if (isNew) {
            const auto before = seenBefore.find(keys[i]);
            at->second = before != seenBefore.end() && before->second.lastFrame + 1 == frame ? before->second
                                                                                             : Seen{frame, frame, 0};
            at->second.lastFrame = frame;
        }
        states[i] = &at->second;
        placeBefore[i] = states[i]->since < frame ? states[i]->order : 0;
        states[i]->pixels = quads[i].pixels;
        states[i]->order = i;
        settledNow[i] = IsSettled(*states[i], false);
        settledOverGround[i] = IsSettled(*states[i], true);
        if (i < beneath || settledNow[i]) settled += Area(quads[i].pixels) * quads[i].fill;
        if (i < beneath || settledOverGround[i]) settledWithGround += Area(quads[i].pixels) * quads[i].fill;
        // What changes beneath a veil shows as it was, and does not make the screen new.
        // Of that, what shows a picture or a glyph that the last frame did not; what has not changed showed it then.
        contents.insert(content.Value());
        if (i >= beneath && states[i]->since == frame) {
            newArea += Area(quads[i].shown) * quads[i].fill;
            if (!contentsBefore.contains(content.Value())) freshArea += Area(quads[i].shown) * quads[i].fill;
        }
        if (!groundKnown) {
            // What changed in this frame at the bottom may lie over what is opaque and stays, as rushing stars over a
            // still sky: that is ground too.
            const bool changed = states[i]->since == frame;
            if (beneath == 0 && (changed || (moving == 0 && i == still && quads[i].blend == Blend::Opaque))) {
                if (changed) {
                    movingArea += Area(quads[i].shown) * quads[i].fill;
                    moving = i + 1;
                } else {
                    stillArea += Area(quads[i].shown) * quads[i].fill;
                    ++still;
                }
                continue;
            }
            groundKnown = true;
            for (std::size_t below = still; below < moving; ++below) changing.Add(quads[below].pixels);
            if (!sheets || movingArea + stillArea < kLeastGround * screen) moving = 0;
        }
        // What lies over something that has just changed is drawn live, and waits from now before it is kept again;
        // what is new waits from now anyway, which spares the search where most things move, as in play. Only what has
        // just changed makes what lies over it wait: what waits itself would otherwise hold back what lies over it in
        // turn, each rejoining the layer, and having it taken again, later than the last.
        // With no ground, both clocks count the same changes, and one search does for both.
        if (states[i]->since != frame) {
            if (changing.Overlap(quads[i].pixels)) {
                states[i]->lastMoved = frame;
                if (moving == 0) states[i]->lastMovedOverGround = frame;
            }
            if (moving > 0 && changingOverGround.Overlap(quads[i].pixels)) states[i]->lastMovedOverGround = frame;
        }
        if (i >= beneath && states[i]->since == frame) {
            changing.Add(quads[i].pixels);
            if (moving > 0) changingOverGround.Add(quads[i].pixels);
        }
    }
    // A picture is copied over all of the viewport; a sheet only in its squares that show.
    const auto worthKeeping = [&](bool asSheet) { return settled >= (asSheet ? 0.0 : screen) + kLeastSaving * screen; };
    // A still ground is drawn live in every frame beneath the sheet, which is only worth it where no picture could be
    // kept without it.
    std::size_t ground = groundKnown && !(still > 0 && worthKeeping(false)) ? moving : 0;
    // What has not settled just over the ground is drawn beneath the sheet too, as is what is added there: a sum that
    // saturates over the ground is not a map of the form that a sheet holds.
    while (ground > 0 && ground < count && (!settledOverGround[ground] || quads[ground].blend == Blend::Additive)) {
        ++ground;
    }
    if (ground == count) ground = 0;
    // Over a ground, what lies over it need not wait for it; with none, what lies over all that changed waits for it.
    if (ground > 0) {
        std::swap(settledNow, settledOverGround);
        settled = settledWithGround;
    }

    // A screen that opens, showing much that the last frame did not, or a pop-up that comes with a veil, is a new
    // screen, even right after one that went on changing most of itself.
    const bool veilCame = beneath > 0 && !veiled;
    veiled = beneath > 0;
    if (veilCame || freshArea >= kNewScreen * screen) newScreenSince = lastNewScreen = frame;
    if (newArea - (ground > 0 ? movingArea : 0.0) >= kNewScreen * screen) {
        // What comes before the last screen has come to rest is part of it.
        if (newScreenSince == 0 || frame - lastNewScreen > kQuickSettleFrames) newScreenSince = frame;
        lastNewScreen = frame;
    }
    const std::uint64_t thisFrame = frame++;
    const auto unused = [&] {
        if (texture && lastUsed + kFramesUnused < thisFrame) Free();
        return Plan{};
    };
    // Where nothing is worth keeping, no take is due either.
    const auto nothingKept = [&] {
        takeDueSince = 0;
        return unused();
    };
    // Frames not drawn may have changed anything unseen: nothing counts as settled across them.
    const std::uint64_t step = Time::Frame();
    const bool skipped = step > lastStep + kMostStepsBetween;
    lastStep = step;
    if (skipped) {
        keptIdentity = 0;
        seen.clear();
        return nothingKept();
    }
    if (!intact) keptIdentity = 0;
    if (!intact || !worthKeeping(ground > 0)) return nothingKept();

    // What lies over a quad drawn live is drawn live too, so that both groups keep their order.
    plan.kept.assign(count, false);
    plan.within.assign(count, SDL_Rect{});
    plan.ground = ground;
    plan.veil = beneath;
    Areas live;
    // Where something drawn live in the last frame is gone, what lay over it then and is drawn live now waits again, so
    // that what lies over something that blinks stays live rather than rejoining the layer while it is hidden.
    std::vector<const Seen*> gone;
    for (const auto& [key, before] : seenBefore) {
        if (before.live && !seen.contains(key)) gone.push_back(&before);
    }
    const auto layOverSomethingGone = [&](std::size_t i) {
        return std::ranges::any_of(gone, [&](const Seen* was) {
            return was->order < placeBefore[i] && was->pixels.Overlaps(quads[i].pixels);
        });
    };
    Key identity;
    identity.Add(pictures).Add(size.x).Add(size.y).Add(ground > 0);
    // What moves beneath a veil is held where it was when the picture was taken, and so only by a picture taken with
    // the veil over it: one taken before, while that was drawn live, does not hold it.
    identity.Add(std::ranges::any_of(settledNow.begin(), settledNow.begin() + std::ptrdiff_t(beneath),
                                     [](bool settledHere) { return !settledHere; }));
    double keptArea = 0;
    bool settling = false;
    // What the texture would keep, drawing live what it does not hold, and whether it would keep the same. Beneath a
    // veil nothing is drawn live, and what moves there is held wherever it was when the picture was taken.
    bool inHand = keptIdentity != 0 && !held.empty();
    std::vector<bool> keptInHand(inHand ? count : 0, false);
    Key identityInHand = identity;
    Areas liveInHand;
    // Over a ground, where something drawn live has come beneath what the sheet holds, the sheet is left out in the
    // squares over that, and all that lies there is drawn live in its order.
    SDL_Rect staleInHand{};
    // The ground is drawn beneath the sheet, which shows the same over anything.
    for (std::size_t i = 0; i < ground; ++i) states[i]->live = false;
    for (std::size_t i = ground; i < count; ++i) {
        const Rect& pixels = quads[i].pixels;
        Seen& state = *states[i];
        // What is added over the ground, higher up, is drawn live.
        const bool addedOverGround = ground > 0 && quads[i].blend == Blend::Additive;
        const bool isSettled = (i < beneath || settledNow[i]) && !addedOverGround;
        const bool whole = isSettled && !live.Overlap(pixels);
        // Of what has stayed the same itself over something that changes, or is drawn live, beneath a part of it, only
        // the squares of that part are drawn live, once they have stopped spreading for as long as anything waits to
        // settle, and the rest is kept: a large glow over a small flapping wing costs only the wing's squares.
        SDL_Rect within{};
        if (!whole && i >= beneath && state.since < thisFrame && !addedOverGround &&
            Area(pixels) >= kLeastKeptOutside * screen) {
            const SDL_Rect over = live.SquaresOver(pixels);
            SDL_Rect grown{};
            SDL_UnionRect(&state.within, &over, &grown);
            if (!SDL_RectEquals(&grown, &state.within)) {
                state.within = grown;
                state.withinSince = thisFrame;
            }
            if (!SDL_RectEmpty(&state.within) && thisFrame - state.withinSince >= kSettleFrames &&
                IsSettledItself(state) && Area(state.within) <= kMostWithin * Area(pixels) &&
                Area(pixels) - Area(state.within) >= kLeastKeptOutside * screen) {
                within = state.within;
            }
        }
        const bool split = !SDL_RectEmpty(&within);
        if (inHand) {
            // Beneath a veil, what has settled since the take is held where it was then, as what moves there is.
            const bool holds = i < beneath || held.contains(keys[i]);
            const bool overLive = !split && holds && liveInHand.Overlap(pixels);
            // A sheet holds what it holds as it is over whatever the ground shows beneath it, but what is drawn live
            // beneath it must be drawn beneath it.
            const bool sheet = ground > 0 && beneath == 0;
            const bool staleHere = sheet && !split && holds && overLive;
            const bool keep = split ? holds && Contains(within, liveInHand.SquaresOver(pixels))
                                    : holds && (staleHere || ((isSettled || sheet) && !overLive));
            if (staleHere) {
                const SDL_Rect over = liveInHand.SquaresOver(pixels);
                SDL_UnionRect(&staleInHand, &over, &staleInHand);
            }
            if (keep) {
                keptInHand[i] = true;
                if (i >= beneath || (settledNow[i] && heldSettledBeneath.contains(keys[i]))) {
                    identityInHand.Add(keys[i]);
                }
                if (split) {
                    identityInHand.Add(within);
                    liveInHand.Add(Bounds(within));
                }
            } else {
                liveInHand.Add(pixels);
                if (i < beneath) inHand = false;
            }
        }
        if (split) {
            plan.kept[i] = true;
            plan.within[i] = within;
            state.live = true;
            live.Add(Bounds(within));
            keptArea += (Area(pixels) - Area(within)) * quads[i].fill;
            identity.Add(keys[i]).Add(within);
            continue;
        }
        if (!whole) {
            // What lay over something drawn live that is gone waits too.
            if (placeBefore[i] > 0 && layOverSomethingGone(i)) {
                state.lastMoved = thisFrame;
                state.lastMovedOverGround = thisFrame;
            }
            // What will be kept by the frame in which a take due waits no more, unless it changes, is worth waiting for
            // (`frame` is the next one already).
            if (!isSettled && !addedOverGround && IsSettled(state, ground > 0, kTakeWaits - 1)) {
                settling = true;
            }
            state.live = true;
            live.Add(pixels);
            continue;
        }
        plan.kept[i] = true;
        state.live = false;
        keptArea += Area(pixels) * quads[i].fill;
        // Beneath a veil, what moves is kept wherever it was when the layer was last drawn; what is about to settle
        // there is worth waiting for, as what settles one thing a frame, as tiles sliding in one after another, would
        // have the picture taken in each.
        if (i >= beneath || settledNow[i]) identity.Add(keys[i]);
        if (i < beneath && !settledNow[i] && IsSettled(state, false, kTakeWaits - 1)) settling = true;
    }
    // What the sheet holds over the squares where it is left out is drawn live there too, cut to them. One that is
    // drawn live in part already is held by the sheet all around that part, and cannot be cut to both: then, as when
    // the squares are too many, the sheet in hand is not used.
    std::vector<SDL_Rect> withinInHand;
    if (inHand && !SDL_RectEmpty(&staleInHand)) {
        inHand = Area(staleInHand) <= kMostStale * screen;
        withinInHand.assign(count, SDL_Rect{});
        for (std::size_t i = ground; inHand && i < count; ++i) {
            if (!keptInHand[i] || !quads[i].pixels.Overlaps(Bounds(staleInHand))) continue;
            if (!SDL_RectEmpty(&plan.within[i])) inHand = false;
            withinInHand[i] = staleInHand;
        }
    }
    const double copied = ground > 0 ? SquaresCovered(quads, plan.kept, size) : screen;
    if (keptArea - copied < kLeastSaving * screen) return nothingKept();

    plan.redraw = !texture || identity.Value() != keptIdentity;
    // Taking a sheet fills what it keeps twice over before the frame, so while what stays keeps changing, as when a
    // screen opens or closes over a drifting sky, the frame is drawn live between two takes; and a take due waits a few
    // frames for what will have settled by then, as what came a frame or two after the rest would have it taken only
    // to be thrown away. Where what changed has only settled since the texture was taken, it goes on meanwhile, with
    // that drawn live over it, which fills far less than drawing all of the frame live, or all that is kept again.
    if (plan.redraw) {
        const bool tooSoon = ground > 0 && lastSheetTaken != 0 && thisFrame < lastSheetTaken + kFramesBetweenSheets;
        if (!tooSoon && takeDueSince == 0) takeDueSince = thisFrame;
        if (tooSoon || (settling && thisFrame < takeDueSince + kTakeWaits)) {
            if (inHand && identityInHand.Value() == keptIdentity) {
                plan.kept = std::move(keptInHand);
                plan.redraw = false;
                plan.stale = staleInHand;
                for (std::size_t i = 0; i < withinInHand.size(); ++i) {
                    if (!SDL_RectEmpty(&withinInHand[i])) plan.within[i] = withinInHand[i];
                }
                for (std::size_t i = ground; i < count; ++i) {
                    states[i]->live = !plan.kept[i] || !SDL_RectEmpty(&plan.within[i]);
                }
                lastUsed = thisFrame;
                plan.use = true;
                return plan;
            }
            if (ground > 0) return unused();
        }
        if (ground > 0) lastSheetTaken = thisFrame;
        held.clear();
        heldSettledBeneath.clear();
        for (std::size_t i = ground; i < count; ++i) {
            if (plan.kept[i]) held.insert(keys[i]);
            if (i < beneath && settledNow[i]) heldSettledBeneath.insert(keys[i]);
        }
    }
    takeDueSince = 0;
    plan.use = true;
    keptIdentity = identity.Value();
    lastUsed = thisFrame;
    return plan;
}

}  // namespace hf
