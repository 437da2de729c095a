#pragma once

#include <SDL_render.h>

#include <array>
#include <optional>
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
    explicit Batch(SDL_Renderer* target) : textures(target), kept(target), renderer(target) {
        textures.onMoved = [this] {
            for (KeptLayer::Quad& quad : quads) textures.Redirect(quad.texture, quad.corners, quad.shares);
        };
    }

    Textures textures;
    int drawCalls = 0;
    // The pixels that the quads of this frame cover, each counted once for every quad over it.
    double pixelsCovered = 0;

    // Starts a frame that is cleared to the renderer's draw colour before anything is drawn, unless `mayLeaveUncleared`
    // and opaque quads cover all of `viewport` (in pixels) before the first draw.
    void StartFrame(Vec2 viewport, bool mayLeaveUncleared);
    // A quad of `region`. Positions are viewport pixels and `uv` are texture coordinates; `shares` are the same corners
    // in shares of the region. `pixels` are the corners' bounds. `nearest`: sampling the nearest texel shows what
    // filtering would. `solid` is for a quad of plain colour.
    void Add(const Region& region, const std::array<Painter::Corner, 4>& corners, const std::array<Vec2, 4>& shares,
             const Rect& pixels, Blend quadBlend, bool nearest, bool solid = false);
    // Cuts the quads added from now on.
    void SetClip(const Rect& pixels);
    // Draws all that was added, before something that it uses changes; the frame is then drawn without its kept layer.
    void Flush();
    // Draws the rest of the frame.
    void EndFrame();
    // What the kept layer takes on the graphics card, in bytes.
    std::size_t KeptBytes() const { return kept.Bytes(); }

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

    Run& RunFor(const KeptLayer::Quad& quad, std::size_t quadClip);
    // Of a black veil drawn live over a picture that holds all that lies beneath it, how much of that shows through,
    // out of 255; none where there is no such veil.
    std::optional<Uint8> ThroughBlackVeil(const KeptLayer::Plan& plan) const;
    // Notes an opaque quad's pixels, where it spans the viewport's width: an opaque quad is upright, so its bounds are
    // what it covers.
    void NoteOpaque(const Rect& shown);
    // Counts what the quad covers, and puts it in a run. In `shadow`, its colours are black: of premultiplied quads,
    // what then shows is only how much of what lies beneath shows through.
    void Emit(const KeptLayer::Quad& quad, std::size_t quadClip, bool shadow = false);
    // Takes the kept layer's sheet from the kept quads before the frame is drawn. False if it could not be taken.
    bool TakeSheet(const KeptLayer::Plan& plan);
    // Of the quad `i`, what the plan keeps, or what it draws live.
    void EmitKept(const KeptLayer::Plan& plan, std::size_t i, bool shadow = false);
    void EmitLive(const KeptLayer::Plan& plan, std::size_t i);
    // The quad `i` cut to the part of its clip within `area`.
    void EmitWithin(std::size_t i, const SDL_Rect& area, bool shadow = false);
    // Draws the runs, after the clear if it is still owed.
    void DrawRuns();
    // Whether the opaque quads so far leave no pixel of the viewport uncovered.
    bool ViewportCovered() const;
    std::size_t ClipIndex(const SDL_Rect& area);
    // Once all that was added has been drawn.
    void KeepOnlyClipInForce();

    KeptLayer kept;
    SDL_Renderer* renderer;
    std::vector<KeptLayer::Quad> quads;  // Of this frame, in order.
    bool flushed = false;                // Since the frame began.
    std::vector<Run> runs;  // The first `runCount` are in use; the others keep their room for the next frame.
    std::size_t runCount = 0;
    std::vector<SDL_Rect> clips;         // Each once, in this frame.
    std::size_t clip = 0;                // In force.
    std::vector<std::size_t> quadClips;  // Of each of `quads`, in `clips`.
    Vec2 viewportSize{};
    bool clearPending = false, clearMayBeSkipped = false;
    std::vector<Rect> opaqueRows;  // Of this frame's opaque quads that span the viewport's width, in pixels.
};

}  // namespace hf
