#include "engine/draw/Batch.h"

#include <algorithm>

namespace hf {
namespace {

// How many runs a quad may pass on its way back to one of its texture. More finds more to merge, at more cost a quad.
constexpr std::size_t kRunsPassed = 24;

Uint8 Byte(float share) { return Uint8(Clamp01(share) * 255.f + 0.5f); }

SDL_Color Straight(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }

SDL_Color Premultiplied(Color color, Blend blend) {
    const float alpha = Clamp01(color.a);
    return Straight({color.r * alpha, color.g * alpha, color.b * alpha, blend == Blend::Additive ? 0.f : alpha});
}

Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

}  // namespace

Batch::Run& Batch::RunFor(const KeptLayer::Quad& quad) {
    // The earliest run that it may join leaves the later ones free for what follows.
    const bool anyBlend = textures.Premultiplied();
    Run* joined = nullptr;
    for (std::size_t passed = 0; passed < std::min(runCount, kRunsPassed); ++passed) {
        Run& run = runs[runCount - 1 - passed];
        if (run.texture == quad.texture && SDL_RectEquals(&run.clip, &quad.clip) &&
            (anyBlend || run.blend == quad.blend)) {
            joined = &run;
        }
        if (run.bounds.Overlaps(quad.pixels)) break;
    }
    if (joined) {
        joined->bounds = Union(joined->bounds, quad.pixels);
        return *joined;
    }
    if (runCount == runs.size()) runs.emplace_back();
    Run& run = runs[runCount++];
    run.texture = quad.texture;
    run.blend = quad.blend;
    run.clip = quad.clip;
    run.bounds = quad.pixels;
    run.vertices.clear();
    run.indices.clear();
    return run;
}

void Batch::Add(SDL_Texture* quadTexture, const std::array<Painter::Corner, 4>& corners, const Rect& pixels,
                Blend quadBlend, bool solid) {
    if (!clipped) return;
    // What the quad can change: its bounds, a pixel wider for the rounding of its edges, within the clip.
    const Rect bounds{glm::max(pixels.min - 1.f, Vec2(clip.x, clip.y)),
                      glm::min(pixels.max + 1.f, Vec2(clip.x + clip.w, clip.y + clip.h))};
    if (bounds.min.x >= bounds.max.x || bounds.min.y >= bounds.max.y) return;
    quads.push_back({quadTexture, corners, bounds, clip, quadBlend, solid});
}

void Batch::Emit(const KeptLayer::Quad& quad) {
    pixelsCovered += double(quad.pixels.Size().x) * double(quad.pixels.Size().y);
    const bool premultiplied = textures.Premultiplied();
    Run& run = RunFor(quad);
    const int first = int(run.vertices.size());
    for (const auto& [position, uv, color] : quad.corners) {
        run.vertices.push_back({{position.x, position.y},
                                premultiplied ? Premultiplied(color, quad.blend) : Straight(color),
                                {uv.x, uv.y}});
    }
    for (int corner : {0, 1, 2, 0, 2, 3}) run.indices.push_back(first + corner);
}

void Batch::SetClip(const Rect& pixels) {
    const Vec2 min = glm::round(pixels.min), size = glm::round(pixels.max) - min;
    clip = {int(min.x), int(min.y), int(size.x), int(size.y)};
    clipped = true;
}

void Batch::DrawRuns() {
    const SDL_Rect* clipSet = nullptr;
    for (std::size_t i = 0; i < runCount; ++i) {
        Run& run = runs[i];
        if (!clipSet || !SDL_RectEquals(clipSet, &run.clip)) SDL_RenderSetClipRect(renderer, &run.clip);
        clipSet = &run.clip;
        if (!textures.Premultiplied()) {
            SDL_SetTextureBlendMode(run.texture,
                                    run.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        }
        SDL_RenderGeometry(renderer, run.texture, run.vertices.data(), int(run.vertices.size()), run.indices.data(),
                           int(run.indices.size()));
        ++drawCalls;
    }
    runCount = 0;
}

void Batch::Flush() {
    for (const KeptLayer::Quad& quad : quads) Emit(quad);
    quads.clear();
    DrawRuns();
    flushed = true;
}

void Batch::EndFrame(Vec2 size) {
    const KeptLayer::Plan plan = kept.Sort(quads, size, !flushed, textures.Generation());
    flushed = false;
    if (!plan.use) {
        Flush();
        flushed = false;
        return;
    }
    const auto emit = [&](bool isKept) {
        for (std::size_t i = 0; i < quads.size(); ++i) {
            if (plan.kept[i] == isKept) Emit(quads[i]);
        }
        DrawRuns();
    };
    if (plan.redraw) {
        emit(true);
        kept.Take(size);
    } else {
        SDL_RenderSetClipRect(renderer, nullptr);
        const SDL_Rect whole{0, 0, int(size.x), int(size.y)};
        SDL_RenderCopy(renderer, kept.Picture(), nullptr, &whole);
        ++drawCalls;
        pixelsCovered += double(size.x) * double(size.y);
    }
    emit(false);
    quads.clear();
}

}  // namespace hf
