#pragma once

#include <SDL_render.h>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/draw/Painter.h"

namespace hf {

// What a frame draws that has stayed the same for a while, drawn once into a texture of the viewport's size and copied
// each frame, so that only what moves is filled again. A quad is known by all that it shows: its texture and region,
// corners, colours, blending and clip, so any change at all, a label's words, a price, a language, a button sinking,
// a list scrolling, a tween, makes a new quad, which is drawn live at once.
//
// What moves is drawn before the layer where it lies beneath all that the layer keeps over it, as a drifting sky does,
// and after it otherwise; what stays but lies over something drawn after the layer is drawn after it too. So every
// pixel sees its quads in their order, and the layer, drawn with its alpha, shows what they would.
//
// Beneath a veil, a plain colour over all of the screen that darkens what lies below it as a pop-up's backdrop does,
// the picture is kept as it was when the veil came: what moves there is not drawn again. It is drawn again when
// something that stays there changes: a picture, a word or a colour that appears, goes or moves.
class KeptLayer {
public:
    struct Quad {
        SDL_Texture* texture = nullptr;
        std::array<Painter::Corner, 4> corners;
        Rect pixels;  // What it can change: its bounds, within its clip.
        SDL_Rect clip{};
        Blend blend = Blend::Normal;
        bool solid = false;
    };

    enum class Place : std::uint8_t { Before, Kept, After };

    // Where each quad of a frame is drawn, and whether the layer must be drawn again.
    struct Plan {
        bool use = false;     // Otherwise every quad is drawn as it comes.
        bool redraw = false;  // The layer's picture is out of date.
        bool opaque = false;  // Nothing is drawn before the layer, which then holds the ground too.
        SDL_Rect area{};      // Of the layer to copy, in pixels.
        std::vector<Place> places;
    };

    explicit KeptLayer(SDL_Renderer* renderer);
    ~KeptLayer();
    KeptLayer(const KeptLayer&) = delete;
    KeptLayer& operator=(const KeptLayer&) = delete;

    // Sorts the quads of a frame over a viewport of `size`. `intact` is false when part of the frame has already been
    // drawn, as when the glyphs had to be made again: then nothing is kept, and the layer is drawn anew next time.
    // `pictures` changes whenever what a texture holds may have changed.
    Plan Sort(const std::vector<Quad>& quads, Vec2 size, bool intact, std::uint64_t pictures);
    // The texture to draw the kept quads into, of the viewport's size; made when first asked for.
    SDL_Texture* Target(Vec2 size);
    SDL_Texture* Picture() const { return texture; }
    // How far down to move what is drawn into the layer, in pixels, so that an edge that falls on the centres of a row
    // of pixels takes them or leaves them as it would on the screen: OpenGL draws into a texture upside down, and would
    // otherwise settle such a tie the other way.
    float Lowering() const { return lowering; }
    // What the layer's texture takes on the graphics card, in bytes.
    std::size_t Bytes() const;

    // How many frames a quad must have been the same before it is kept.
    static constexpr std::uint64_t kSettleFrames = 20;
    // The least that the kept quads must cover, in screens, for copying them to pay.
    static constexpr double kLeastScreens = 1.25;

private:
    struct Seen {
        std::uint64_t since = 0;      // Since when it has been drawn unchanged in every frame.
        std::uint64_t lastFrame = 0;  // In which it was last drawn.
        std::uint64_t lastMoved = 0;  // In which it was last drawn after the layer for lying over what moves.
    };

    bool IsSettled(const Seen& seen) const;
    void Free();

    SDL_Renderer* renderer;
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    float lowering = 0.f;
    std::uint64_t frame = 1;
    std::uint64_t lastUsed = 0;
    std::uint64_t keptIdentity = 0;  // Of the quads whose picture the texture holds; 0 when it holds none.
    std::unordered_map<std::uint64_t, Seen> seen, seenBefore;
};

}  // namespace hf
