#pragma once

#include <SDL_render.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/draw/Painter.h"

namespace hf {

// What a frame draws that has stayed the same for a while, kept as pictures and drawn each frame in one piece each, so
// that only what moves is filled again. A quad is known by all that it shows: its texture and region, corners,
// colours, blending and clip, so any change at all, a label's words, a price, a language, a button sinking, a list
// scrolling, a tween, makes a new quad, which is drawn live at once.
//
// What moves may lie anywhere in the stack: beneath all, as a drifting sky does beneath a menu, or among what stays, as
// a blinking mark or a turning ray does. The frame is drawn as levels: live quads, a kept sheet, live quads, another
// sheet, and the live quads over all. A sheet over live quads is drawn with alpha, over nothing, and laid over them:
// each quad's blending is a map of what lies below it of the form `colour + below * (1 - alpha)`, and so is their
// composition, which is what the sheet holds. Every pixel still sees its quads in their order, since each quad goes to
// the lowest level that lies over every earlier quad that it overlaps. Sheets are read back from the frame rather than
// drawn into textures of their own: in the driver without a graphics card, a texture drawn into made the game hold
// about 20 MiB more.
//
// Beneath a veil, a plain colour over all of the screen that darkens what lies below it as a pop-up's backdrop does,
// the first sheet is kept as it was when the veil came: what moves there is not drawn again. It is drawn again when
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

    // The most sheets kept at once, each a texture of the viewport's size.
    static constexpr int kMostSheets = 2;
    // From the bottom: live quads at 0, the first sheet at 1, live quads at 2, and so on.
    using Level = std::uint8_t;
    static constexpr bool IsSheet(Level level) { return level % 2 == 1; }
    static constexpr int SheetAt(Level level) { return level / 2; }

    // Where each quad of a frame is drawn, and which sheets must be drawn again first.
    struct Plan {
        bool use = false;  // Otherwise every quad is drawn live, in order.
        int sheets = 0;
        // The sheets out of date, to be drawn and taken from the frame before they are shown.
        std::array<bool, kMostSheets> redraw{};
        std::vector<Level> levels;
    };
    // A rectangle of a sheet that shows something, in viewport pixels, and whether it hides what lies beneath.
    struct Piece {
        Rect pixels;
        bool opaque = false;
    };

    // `premultiplied`: whether quads are blended with premultiplied alpha, which a sheet over what moves needs.
    KeptLayer(SDL_Renderer* renderer, bool premultiplied);
    ~KeptLayer();
    KeptLayer(const KeptLayer&) = delete;
    KeptLayer& operator=(const KeptLayer&) = delete;

    // Sorts the quads of a frame over a viewport of `size`, cut by `clips`. `intact` is false when part of the frame
    // has already been drawn, as when the glyphs had to be made again: then nothing is kept, and the sheets are drawn
    // anew next time. `pictures` changes whenever what a texture holds may have changed.
    const Plan& Sort(const std::vector<Quad>& quads, const std::vector<SDL_Rect>& clips, Vec2 size, bool intact,
                     std::uint64_t pictures);
    // Readies a sheet to be taken. False if it cannot be, when the frame is drawn live instead.
    bool StartTaking(int sheet);
    // Whether the sheet lies over live quads. Then it is taken from two drawings of its quads into the frame before the
    // frame itself: in black over white, from which `TakeShowThrough` reads how much of what lies beneath shows
    // through each pixel, and over black, from which `Take` reads the colours that the sheet adds. Otherwise its quads
    // are drawn into the frame as they are, from the ground up, and `Take` reads them from there.
    bool OverWhatMoves(int sheet) const;
    void TakeShowThrough(int sheet);
    // Also learns which parts of the sheet show.
    void Take(int sheet);
    SDL_Texture* Texture(int sheet) const { return sheets[std::size_t(sheet)].texture; }
    // What of a sheet is drawn, row by row.
    const std::vector<Piece>& Pieces(int sheet) const { return sheets[std::size_t(sheet)].pieces; }
    // Cuts `area` into the rectangles of it that no opaque piece of the sheet hides, into `parts`. False if all of it
    // is hidden.
    bool Unhidden(int sheet, const Rect& area, std::vector<Rect>& parts) const;
    // What the sheets' textures take on the graphics card, in bytes.
    std::size_t Bytes() const;

    // How many frames a quad must have been the same before it is kept.
    static constexpr std::uint64_t kSettleFrames = 15;
    // The most game steps between two drawn frames, as when a slow frame is caught up, across which what was kept is
    // still trusted; past that, as when frames are drawn only now and then, all is drawn live until it settles again.
    static constexpr std::uint64_t kMostStepsBetween = 4;
    // The least that drawing a sheet must save, in screens: what its quads cover beyond the sheet itself.
    static constexpr double kLeastSaving = 0.25;
    // The side of the squares by which a sheet is known to show, or to hide what lies beneath.
    static constexpr int kTile = 16;

private:
    struct Seen {
        std::uint64_t since = 0;      // Since when it has been drawn unchanged in every frame.
        std::uint64_t lastFrame = 0;  // In which it was last drawn.
        Level lift = 0;               // The level that it last needed to lie over something live, or 0.
        std::uint64_t liftedAt = 0;   // When.
    };
    struct Slot {
        std::uint64_t key = 0;  // 0 when free.
        Seen state;
    };
    struct Sheet {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool overWhatMoves = false;  // Whether it holds alpha, over live quads beneath it.
        std::uint64_t identity = 0;  // Of the quads whose picture it holds; 0 when it holds none.
        std::vector<Piece> pieces;
        int tileColumns = 0, tileRows = 0;
        std::vector<bool> opaqueTiles;
    };
    // The highest level in each square of a coarse grid over the viewport, and which sheets have quads there, so that
    // what a quad overlaps is found without comparing it with the others. Two quads in one square count as overlapping.
    class Grid {
    public:
        void Reset(Vec2 size);
        void Mark(const Rect& pixels, Level level);
        Level Highest(const Rect& pixels) const;
        // How many pixels the squares that hold quads of a sheet cover.
        double Area(int sheet) const;

    private:
        static constexpr int kSide = 16;
        struct Span {
            int left, top, right, bottom;  // Squares, the last ones excluded.
        };
        Span SpanOf(const Rect& pixels) const;
        int columns = 0, rows = 0;
        std::vector<Level> highest;
        std::vector<std::uint8_t> sheets;  // A bit for each.
    };

    static bool IsSettled(const Seen& state, std::uint64_t now);
    // The state of a quad drawn now, from the frame before if it was drawn then.
    Seen& Remember(std::uint64_t key, std::uint64_t now);
    // Puts the quads at levels with at most `most` sheets. False unless each sheet saves what it must.
    bool Arrange(const std::vector<Quad>& quads, std::size_t beneath, int most, Vec2 size, std::uint64_t pictures,
                 std::uint64_t now);
    const Plan& Unused();
    void Free(Sheet& sheet);
    template <class Use>
    bool ReadFrame(int width, int height, Use use);

    SDL_Renderer* renderer;
    bool mayLieBeneath;  // Whether what moves may be drawn beneath a sheet.
    bool works;          // Whether the renderer can draw into a texture.
    Vec2 wanted{};       // The size of the viewport.
    std::array<Sheet, kMostSheets> sheets;
    std::array<std::uint64_t, kMostSheets> identities{};  // Of what each sheet should hold in this frame.
    std::array<bool, kMostSheets> overWhatMoves{};        // Likewise.
    std::uint64_t frame = 1;
    std::uint64_t lastStep = 0;  // The game's step when a frame was last drawn.
    Plan plan;
    std::vector<Slot> seen, seenBefore;  // Open addressing by key; a power of two long.
    std::vector<std::uint64_t> keys;
    std::vector<Seen*> states;
    std::vector<bool> settled;
    std::vector<Level> lifts;  // Of each quad, in this frame.
    Grid grid;
    std::vector<std::uint8_t> strip;        // Of the frame, read back.
    std::vector<std::uint8_t> showThrough;  // Of each pixel of the sheet being taken.
};

}  // namespace hf
