#pragma once

#include <SDL_render.h>

#include <array>
#include <vector>

#include "engine/draw/KeptLayer.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Textures.h"

namespace hf {

// Gathers the quads of a frame into runs that SDL draws in one call each. A quad joins an earlier run of its texture
// and clip when it overlaps nothing drawn since, so what shows is as if every quad were drawn in order. What stays the
// same from frame to frame is drawn from the kept layer.
class Batch {
public:
    explicit Batch(SDL_Renderer* target) : textures(target), kept(target), renderer(target) {}

    Textures textures;
    int drawCalls = 0;
    // The pixels that the quads of this frame cover, each counted once for every quad over it.
    double pixelsCovered = 0;

    // Positions are viewport pixels and `uv` are texture coordinates; `pixels` are the corners' bounds. `solid` is for
    // a quad of plain colour.
    void Add(SDL_Texture* quadTexture, const std::array<Painter::Corner, 4>& corners, const Rect& pixels,
             Blend quadBlend, bool solid = false);
    // Cuts the quads added from now on.
    void SetClip(const Rect& pixels);
    // Draws all that was added, before something that it uses changes; the frame is then drawn without its kept layer.
    void Flush();
    // Draws the rest of the frame, over a viewport of `size` pixels.
    void EndFrame(Vec2 size);
    // What the kept layer takes on the graphics card, in bytes.
    std::size_t KeptBytes() const { return kept.Bytes(); }

private:
    struct Run {
        SDL_Texture* texture = nullptr;
        Blend blend = Blend::Normal;
        SDL_Rect clip{};
        Rect bounds;  // Of what it shows, in pixels.
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    Run& RunFor(const KeptLayer::Quad& quad);
    void Emit(const KeptLayer::Quad& quad);
    void DrawRuns();

    KeptLayer kept;
    SDL_Renderer* renderer;
    std::vector<KeptLayer::Quad> quads;  // Of this frame, in order.
    bool flushed = false;                // Since the frame began.
    std::vector<Run> runs;  // The first `runCount` are in use; the others keep their room for the next frame.
    std::size_t runCount = 0;
    SDL_Rect clip{};  // In force.
    bool clipped = false;
};

}  // namespace hf
