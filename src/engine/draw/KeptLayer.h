#pragma once

#include <SDL_render.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/draw/Painter.h"

namespace hf {

// What a frame draws that has stayed the same for a while, kept as a picture and drawn each frame in one piece, so
// that only what moves is filled again. A quad is known by all that it shows: its texture and region, corners,
// colours, blending and clip, so any change at all, a label's words, a price, a language, a button sinking, a list
// scrolling, a tween, makes a new quad, which is drawn live at once.
//
// What moves may lie beneath the picture as well as over it, as a drifting sky does beneath a menu. The picture is then
// drawn with alpha, over nothing, and laid over what moves beneath it: each quad's blending is a map of what lies below
// it of the form `colour + below * (1 - alpha)`, and so is their composition, which is what the picture holds. Every
// pixel still sees its quads in their order: a quad that moves is drawn beneath the picture only where no kept quad
// comes before it, and what comes after a moving quad that lies over the picture, and overlaps it, is drawn live too.
//
// Beneath a veil, a plain colour over all of the screen that darkens what lies below it as a pop-up's backdrop does,
// the picture is kept as it was when the veil came: what moves there is not drawn again. It is drawn again when
// something that stays there changes: a picture, a word or a colour that appears, goes or moves.
class KeptLayer {
public:
    struct Quad {
        SDL_Texture* texture = nullptr;
        std::array<Painter::Corner, 4> corners;
        Rect pixels;           // What it can change: its bounds, a pixel wider, within its clip.
        Rect shown;            // What it covers: its bounds within its clip.
        std::size_t clip = 0;  // Among the frame's clips.
        Blend blend = Blend::Normal;
        bool nearest = false;  // Sampling the nearest texel shows what filtering would.
        bool solid = false;
    };

    enum class Place : std::uint8_t {
        Beneath,  // Drawn live before the picture.
        Kept,     // In the picture.
        Over,     // Drawn live after it.
    };
    // Where each quad of a frame is drawn, and whether the picture must be drawn again first.
    struct Plan {
        bool use = false;            // Otherwise every quad is drawn live, in order.
        bool redraw = false;         // The picture is out of date: `StartTaking`, draw the kept quads, and `EndTaking`.
        bool overWhatMoves = false;  // The picture has alpha, and lies over the quads drawn beneath it.
        std::vector<Place> places;
    };
    // A rectangle of the picture that shows something, in viewport pixels, and whether it hides what lies beneath.
    struct Piece {
        Rect pixels;
        bool opaque = false;
    };

    // `premultiplied`: whether quads are blended with premultiplied alpha, which a picture over what moves needs.
    KeptLayer(SDL_Renderer* renderer, bool premultiplied);
    ~KeptLayer();
    KeptLayer(const KeptLayer&) = delete;
    KeptLayer& operator=(const KeptLayer&) = delete;

    // Sorts the quads of a frame over a viewport of `size`, cut by `clips`. `intact` is false when part of the frame
    // has already been drawn, as when the glyphs had to be made again: then nothing is kept, and the layer is drawn
    // anew next time. `pictures` changes whenever what a texture holds may have changed.
    const Plan& Sort(const std::vector<Quad>& quads, const std::vector<SDL_Rect>& clips, Vec2 size, bool intact,
                     std::uint64_t pictures);
    // Makes the picture what is drawn into, cleared. False if it cannot be, when the frame is drawn live instead.
    bool StartTaking();
    // Draws into the frame again, and learns which parts of the picture show.
    void EndTaking();
    SDL_Texture* Picture() const { return texture; }
    // What of the picture is drawn, row by row.
    const std::vector<Piece>& Pieces() const { return pieces; }
    // Cuts `area` into the rectangles of it that no opaque piece hides, into `parts`, or leaves it whole. False if all
    // of it is hidden.
    bool Unhidden(const Rect& area, std::vector<Rect>& parts) const;
    // What the layer's texture takes on the graphics card, in bytes.
    std::size_t Bytes() const;

    // How many frames a quad must have been the same before it is kept.
    static constexpr std::uint64_t kSettleFrames = 20;
    // The most game steps between two drawn frames, as when a slow frame is caught up, across which what was kept is
    // still trusted; past that, as when frames are drawn only now and then, all is drawn live until it settles again.
    static constexpr std::uint64_t kMostStepsBetween = 4;
    // The least that drawing the picture must save, in screens: what the kept quads cover beyond the picture itself.
    static constexpr double kLeastSaving = 0.25;
    // The side of the squares by which the picture is known to show, or to hide what lies beneath.
    static constexpr int kTile = 16;

private:
    struct Seen {
        std::uint64_t since = 0;      // Since when it has been drawn unchanged in every frame.
        std::uint64_t lastFrame = 0;  // In which it was last drawn.
        std::uint64_t lastMoved = 0;  // In which it was last drawn live for lying over what moves.
    };
    struct Slot {
        std::uint64_t key = 0;  // 0 when free.
        Seen state;
    };
    // Which squares of a coarse grid over the viewport hold quads of each place, so that what overlaps is found
    // without comparing quads with one another. Two quads in one square count as overlapping.
    class Grid {
    public:
        void Reset(Vec2 size);
        void Mark(const Rect& pixels, std::uint8_t marks);
        bool Has(const Rect& pixels, std::uint8_t marks) const;
        // How many pixels the squares with one of `marks` cover.
        double Area(std::uint8_t marks) const;

    private:
        static constexpr int kSide = 16;
        struct Span {
            int left, top, right, bottom;  // Squares, the last ones excluded.
        };
        Span SpanOf(const Rect& pixels) const;
        int columns = 0, rows = 0;
        std::vector<std::uint8_t> squares;
    };

    static bool IsSettled(const Seen& state, std::uint64_t now);
    // The state of a quad drawn now, from the frame before if it was drawn then.
    Seen& Remember(std::uint64_t key, std::uint64_t now);
    const Plan& Unused(std::uint64_t thisFrame);
    void Free();
    // Which squares of the picture show, and which are opaque, from its pixels.
    void FindPieces();

    SDL_Renderer* renderer;
    bool mayLieBeneath;  // Whether what moves may be drawn beneath the picture.
    bool works;          // Whether the renderer can draw into a texture.
    SDL_Texture* texture = nullptr;
    Vec2 wanted{};  // The size of the viewport.
    int width = 0, height = 0;
    bool overWhatMoves = false;  // What the texture holds.
    std::uint64_t frame = 1;
    std::uint64_t lastUsed = 0;
    std::uint64_t lastStep = 0;      // The game's step when a frame was last drawn.
    std::uint64_t keptIdentity = 0;  // Of the quads whose picture the texture holds; 0 when it holds none.
    Plan plan;
    std::vector<Slot> seen, seenBefore;  // Open addressing by key; a power of two long.
    std::vector<std::uint64_t> keys;
    std::vector<Seen*> states;
    Grid grid;
    std::vector<Piece> pieces;
    int tileColumns = 0, tileRows = 0;
    std::vector<bool> opaqueTiles;
};

}  // namespace hf
