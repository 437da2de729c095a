#pragma once

#include <SDL_render.h>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/draw/Painter.h"
#include "engine/draw/Textures.h"

namespace hf {

// The pixels of an SDL rectangle, by their corners.
inline Rect Bounds(const SDL_Rect& pixels) {
    return {{float(pixels.x), float(pixels.y)}, {float(pixels.x + pixels.w), float(pixels.y + pixels.h)}};
}

// Whether a quad's corners, in order around it from any of them, make an upright rectangle.
inline bool IsUpright(const std::array<Painter::Corner, 4>& corners) {
    const auto at = [&](std::size_t i) { return corners[i].position; };
    return (at(0).x == at(3).x && at(1).x == at(2).x && at(0).y == at(1).y && at(2).y == at(3).y) ||
           (at(0).y == at(3).y && at(1).y == at(2).y && at(0).x == at(1).x && at(2).x == at(3).x);
}

// What a frame draws that has stayed the same for a while, from the ground up, kept as a picture of the viewport and
// copied each frame, so that only what moves is filled again. A quad is known by all that it shows: the picture, glyph
// or white and the part of it, corners, colours, blending and clip, so any change at all, a label's words, a price, a
// language, a button sinking, a list scrolling, a tween, makes a new quad, which is drawn live at once; but not where
// that lies on the graphics card, so a page made anew keeps what was kept. What comes after a quad drawn live and
// overlaps it is drawn live too, so every pixel sees its quads in their order.
//
// Where what lies at the bottom changes in every frame, as a drifting sky does beneath a menu, what stays over it is
// kept as a sheet that lets that ground show through: it is drawn each frame over the ground, only in the squares of it
// that show something. Each quad's blending is a map of what lies beneath it of the form `colour + beneath * (1 -
// alpha)`, and so is all of theirs together, which is what the sheet holds in premultiplied colours.
//
// Beneath a veil, a plain colour over all of the screen that darkens what lies below it as a pop-up's backdrop does,
// the picture is kept as it was when the veil came: what moves there is not drawn again. It is drawn again when
// something that stays there changes: a picture, a word or a colour that appears, goes or moves. While more there is
// about to settle, as tiles sliding in one after another, what has settled since is held as it was for a few frames
// more, so that the picture is taken once for several of them.
//
// A sheet is taken at most so often, as it fills what it keeps twice over; until it may be taken again, what has
// settled since it was taken is drawn live over it, for as long as it still holds all else that is kept; where
// something drawn live comes beneath what it holds, the sheet is left out in the squares over that, and all that lies
// there is drawn live in its order. So it is, for a few frames, while more is about to settle, over a picture too (with
// nothing left out of it), so that what settles a frame or two apart has it taken once.
class KeptLayer {
public:
    struct Quad {
        SDL_Texture* texture = nullptr;
        std::array<Painter::Corner, 4> corners;
        Content content{};             // What its texture holds where the quad reads it.
        std::array<Vec2, 4> shares{};  // The corners' texture coordinates in shares of that.
        Rect pixels;                   // What it can change: its bounds, a pixel wider, within its clip.
        Rect shown;                    // What it covers: its bounds within its clip.
        float fill = 1.f;              // The share of those that its two triangles fill: 1 if it is upright.
        SDL_Rect clip{};
        Blend blend = Blend::Normal;
        bool nearest = false;  // Sampling the nearest texel shows what filtering would.
        bool solid = false;
    };

    // Which quads of a frame are kept, and whether the picture must be taken again.
    struct Plan {
        bool use = false;  // Otherwise every quad is drawn live.
        // The picture is out of date: the kept quads are drawn, and then `Take` it; a sheet is taken before the frame.
        bool redraw = false;
        // How many quads at the bottom are the ground, drawn live beneath the picture, which is then a sheet that
        // lets it show through. With none, the picture replaces all that lies beneath it.
        std::size_t ground = 0;
        std::vector<bool> kept;
        // Of each kept quad, the part of it that is drawn live instead, in whole pixels, where what lies beneath it
        // there changes or is drawn live; empty where it is kept whole.
        std::vector<SDL_Rect> within;
        // The veil over all that lies beneath it, which is kept as it is; 0 with none.
        std::size_t veil = 0;
        // Of a sheet drawn from the texture in hand, the squares where it no longer shows what lies there, as something
        // drawn live has come beneath what it holds: there the sheet is left out, and all is drawn live. Empty with
        // none.
        SDL_Rect stale{};
    };
    // A rectangle of the sheet that shows something, in viewport pixels, and whether it hides what lies beneath.
    struct Piece {
        Rect pixels;
        bool opaque = false;
    };
    // Of pieces laid down a band of rows at a time, top down: lengthens down to the bottom of `run`, a run of the band,
    // the piece among `open`, those that end where the band begins, that is as wide and alike, or else adds `run`;
    // either way that piece is open to the next band, in `stillOpen`. Each piece is a quad whose diagonal the
    // rasteriser fills along twice, so fewer and taller ones cost less.
    static void Lengthen(std::vector<Piece>& pieces, const std::vector<std::size_t>& open,
                         std::vector<std::size_t>& stillOpen, const Piece& run);

    explicit KeptLayer(SDL_Renderer* renderer);
    ~KeptLayer();
    KeptLayer(const KeptLayer&) = delete;
    KeptLayer& operator=(const KeptLayer&) = delete;

    // Sorts the quads of a frame over a viewport of `size`. `intact` is false when part of the frame has already been
    // drawn, as when the glyphs had to be made again: then nothing is kept, and the layer is drawn anew next time.
    // `pictures` changes whenever what a picture or glyph shows may have changed. `sheets`: whether the quads are
    // blended with premultiplied alpha, which a sheet over the ground needs.
    Plan Sort(const std::vector<Quad>& quads, Vec2 size, bool intact, std::uint64_t pictures, bool sheets);
    // Takes the picture from the frame drawn so far, which must hold the kept quads and nothing else, over a viewport
    // of `size`. It is read back rather than drawn into a texture of its own, which the driver would keep memory for.
    void Take(Vec2 size);
    // Takes a sheet from two drawings of the kept quads into the frame, before the frame itself: in black over white,
    // for how much of what lies beneath shows through, and then over black, for the colours that it adds. False if it
    // could not be read; then the frame is to be drawn live.
    bool TakeShowThrough(Vec2 size);
    bool TakeColours(Vec2 size);
    // What of the sheet is drawn: rectangles apart, each as tall as the squares beneath one another run alike.
    const std::vector<Piece>& Pieces() const { return pieces; }
    SDL_Texture* Picture() const { return texture; }
    // What the layer's texture takes on the graphics card, in bytes.
    std::size_t Bytes() const;

    // The longer of two waits: how many frames a quad must have been the same before it is kept, and since it was last
    // drawn live for lying over something that changed, came or went, so that what passes or blinks now and then, as a
    // spark rising past a label, does not have the picture taken again each time.
    static constexpr std::uint64_t kSettleFrames = 20;
    // What has not changed since most of the screen last changed at once, as when a screen opens or a pop-up comes,
    // is kept once it has been the same for this many frames: the longer wait is for what changes now and then.
    static constexpr std::uint64_t kQuickSettleFrames = 6;
    // What must change at once, in screens, above the ground and any veil, for the screen to count as new.
    static constexpr double kNewScreen = 0.5;
    // The most frames that a screen counts as new, as one that goes on changing most of itself does: what changes on it
    // after that waits the longer while.
    static constexpr std::uint64_t kMostNewScreenFrames = 60;
    // The most game steps between two drawn frames, as when a slow frame is caught up, across which what was kept is
    // still trusted; past that, as when frames are drawn only now and then, all is drawn live until it settles again.
    static constexpr std::uint64_t kMostStepsBetween = 4;
    // The least that keeping must save, in screens: what the kept quads cover beyond what copying them covers, all of
    // the viewport for a picture and the squares that show for a sheet.
    static constexpr double kLeastSaving = 0.25;
    // The least that the ground must cover, in screens, for what lies over it to be kept as a sheet: a small thing
    // that moves at the bottom is drawn over the picture instead, as anything else that moves is.
    static constexpr double kLeastGround = 0.5;
    // The fewest frames from one taking of a sheet to the next, which fills what it keeps twice over before the frame.
    static constexpr std::uint64_t kFramesBetweenSheets = 30;
    // The most frames that a take due waits for what will have settled by then: a sheet's drawn live, or from what the
    // texture holds while that still holds all else that is kept, and a picture's only in that case.
    static constexpr std::uint64_t kTakeWaits = 4;
    // The side of the squares by which a sheet is known to show, or to hide what lies beneath, and by which what is
    // drawn live of a quad over something that changes or is drawn live is known.
    static constexpr int kTile = 16;
    // The most of a quad, by area, that may be drawn live while the rest of it is kept, and the least of it, in
    // screens, that that must keep, as each part of it drawn apart costs a call.
    static constexpr double kMostWithin = 0.5;
    static constexpr double kLeastKeptOutside = 0.02;
    // The most of the viewport, in screens, where a sheet in hand may be left out for what has come beneath what it
    // holds; past that, the frame is drawn live until the sheet may be taken again.
    static constexpr double kMostStale = 0.5;

private:
    struct Seen {
        std::uint64_t since = 0;      // Since when it has been drawn unchanged in every frame.
        std::uint64_t lastFrame = 0;  // In which it was last drawn.
        std::uint64_t lastMoved = 0;  // In which it was last drawn after the layer for lying over what changed.
        std::uint64_t lastMovedOverGround = 0;  // The same, but not for the ground beneath a sheet.
        Rect pixels;                            // What it can change.
        std::size_t order = 0;                  // Its place among the quads of the frame in which it was last drawn.
        bool live = false;                      // Whether it was drawn after the layer when the layer was last used.
        // Where what lies beneath it has changed or been drawn live while it has been the same itself, in whole squares
        // within its pixels, and the frame in which that last grew. It only grows, so that what moves to and fro there
        // does not have the picture taken each time.
        SDL_Rect within{};
        std::uint64_t withinSince = 0;
    };

    // Whether a quad has been the same long enough to be kept; `overGround`, not counting what changes at the bottom in
    // every frame, which a sheet lets show through; `ahead`, whether it will have this many frames on, unchanged.
    bool IsSettled(const Seen& state, bool overGround, std::uint64_t ahead = 0) const;
    // Whether a quad has been the same itself long enough to be kept, whatever lies beneath it.
    bool IsSettledItself(const Seen& state) const;
    void Free();
    // Makes the texture for a viewport of this size, unless it is made.
    void Make(int w, int h);
    // Reads the viewport of the frame drawn so far, a strip of rows at a time, each handed to `use` with its first row.
    template <class Use>
    bool ReadFrame(int w, int h, Use use);
    // How many pixels the squares that the chosen quads cover take.
    double SquaresCovered(const std::vector<Quad>& quads, const std::vector<bool>& which, Vec2 size);

    SDL_Renderer* renderer;
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::uint64_t frame = 1;
    std::uint64_t lastUsed = 0;
    std::uint64_t lastStep = 0;              // The game's step when a frame was last drawn.
    std::uint64_t lastNewScreen = 0;         // The frame in which most of the screen last changed at once.
    std::uint64_t newScreenSince = 0;        // The first frame in which it did since it last came to rest.
    bool veiled = false;                     // Whether the last frame had a veil.
    std::uint64_t lastSheetTaken = 0;        // The frame; 0 before the first.
    std::uint64_t takeDueSince = 0;          // The first frame of those in which a take due waits; 0 when none does.
    std::uint64_t keptIdentity = 0;          // Of the quads whose picture the texture holds; 0 when it holds none.
    std::unordered_set<std::uint64_t> held;  // The quads that the texture holds, drawn as a picture or a sheet.
    std::unordered_set<std::uint64_t> heldSettledBeneath;  // Of those beneath a veil, the ones that had settled.
    std::unordered_map<std::uint64_t, Seen> seen, seenBefore;
    std::unordered_set<std::uint64_t> contents, contentsBefore;  // The pictures and glyphs shown in a frame.
    std::vector<std::uint8_t> showThrough;  // Of each pixel, what shows through a sheet being taken, out of 255.
    std::vector<Piece> pieces;              // Of the sheet.
    std::vector<bool> squares;              // Covered, while they are counted.
};

}  // namespace hf
