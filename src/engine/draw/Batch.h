#pragma once

#include <SDL_render.h>

#include <array>
#include <vector>

#include "engine/draw/Painter.h"
#include "engine/draw/Textures.h"

namespace hf {

// Gathers the quads of a frame into runs that SDL draws in one call each. A quad joins an earlier run of its texture
// and clip when it overlaps nothing drawn since, so what shows is as if every quad were drawn in order.
class Batch {
public:
    explicit Batch(SDL_Renderer* target) : textures(target), renderer(target) {}

    Textures textures;
    int drawCalls = 0;
    // The pixels that the quads of this frame cover, each counted once for every quad over it.
    double pixelsCovered = 0;

    // Starts a frame that is cleared to the renderer's draw colour before anything is drawn, unless `mayLeaveUncleared`
    // and opaque quads cover all of `viewport` (in pixels) before the first draw.
    void StartFrame(Vec2 viewport, bool mayLeaveUncleared);
    // Positions are viewport pixels and `uv` are texture coordinates; `pixels` are the corners' bounds. `nearest`:
    // sampling the nearest texel shows what filtering would.
    void Add(SDL_Texture* quadTexture, const std::array<Painter::Corner, 4>& corners, const Rect& pixels,
             Blend quadBlend, bool nearest);
    // Cuts the quads added from now on.
    void SetClip(const Rect& pixels);
    // Draws all that was added.
    void Flush();

private:
    struct Run {
        SDL_Texture* texture = nullptr;
        Blend blend = Blend::Normal;
        bool nearest = false;
        std::size_t clip = 0;
        Rect bounds;  // Of what it shows, in pixels.
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    Run& RunFor(SDL_Texture* quadTexture, Blend quadBlend, bool nearest, const Rect& bounds);
    // Whether the opaque quads so far leave no pixel of the viewport uncovered.
    bool ViewportCovered() const;

    SDL_Renderer* renderer;
    std::vector<Run> runs;  // The first `runCount` are in use; the others keep their room for the next frame.
    std::size_t runCount = 0;
    std::vector<SDL_Rect> clips;  // Each once, in this frame.
    std::size_t clip = 0;         // In force.
    Vec2 viewportSize{};
    bool clearPending = false, clearMayBeSkipped = false;
    std::vector<Rect> opaqueRows;  // Of this frame's opaque quads that span the viewport's width, in pixels.
};

}  // namespace hf
