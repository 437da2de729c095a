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

Batch::Run& Batch::RunFor(SDL_Texture* quadTexture, Blend quadBlend, const Rect& bounds) {
    // The earliest run that it may join leaves the later ones free for what follows.
    const bool anyBlend = textures.Premultiplied();
    Run* joined = nullptr;
    for (std::size_t passed = 0; passed < std::min(runCount, kRunsPassed); ++passed) {
        Run& run = runs[runCount - 1 - passed];
        if (run.texture == quadTexture && run.clip == clip && (anyBlend || run.blend == quadBlend)) joined = &run;
        if (run.bounds.Overlaps(bounds)) break;
    }
    if (joined) {
        joined->bounds = Union(joined->bounds, bounds);
        return *joined;
    }
    if (runCount == runs.size()) runs.emplace_back();
    Run& run = runs[runCount++];
    run.texture = quadTexture;
    run.blend = quadBlend;
    run.clip = clip;
    run.bounds = bounds;
    run.vertices.clear();
    run.indices.clear();
    return run;
}

void Batch::Add(SDL_Texture* quadTexture, const std::array<Painter::Corner, 4>& corners, const Rect& pixels,
                Blend quadBlend) {
    if (clips.empty()) return;
    // What the quad can change: its bounds, a pixel wider for the rounding of its edges, within the clip.
    const SDL_Rect& area = clips[clip];
    const Rect bounds{glm::max(pixels.min - 1.f, Vec2(area.x, area.y)),
                      glm::min(pixels.max + 1.f, Vec2(area.x + area.w, area.y + area.h))};
    if (bounds.min.x >= bounds.max.x || bounds.min.y >= bounds.max.y) return;

    pixelsCovered += double(bounds.Size().x) * double(bounds.Size().y);

    const bool premultiplied = textures.Premultiplied();
    Run& run = RunFor(quadTexture, quadBlend, bounds);
    const int first = int(run.vertices.size());
    for (const auto& [position, uv, color] : corners) {
        run.vertices.push_back({{position.x, position.y},
                                premultiplied ? Premultiplied(color, quadBlend) : Straight(color),
                                {uv.x, uv.y}});
    }
    for (int corner : {0, 1, 2, 0, 2, 3}) run.indices.push_back(first + corner);
}

void Batch::SetClip(const Rect& pixels) {
    const Vec2 min = glm::round(pixels.min), size = glm::round(pixels.max) - min;
    const SDL_Rect area{int(min.x), int(min.y), int(size.x), int(size.y)};
    clip =
        std::size_t(std::ranges::find_if(clips, [&](const SDL_Rect& known) { return SDL_RectEquals(&known, &area); }) -
                    clips.begin());
    if (clip == clips.size()) clips.push_back(area);
}

void Batch::Flush() {
    std::size_t clipSet = clips.size();
    for (std::size_t i = 0; i < runCount; ++i) {
        Run& run = runs[i];
        if (run.clip != clipSet) SDL_RenderSetClipRect(renderer, &clips[run.clip]);
        clipSet = run.clip;
        if (!textures.Premultiplied()) {
            SDL_SetTextureBlendMode(run.texture,
                                    run.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        }
        SDL_RenderGeometry(renderer, run.texture, run.vertices.data(), int(run.vertices.size()), run.indices.data(),
                           int(run.indices.size()));
        ++drawCalls;
    }
    runCount = 0;
    // The clip in force goes on for what is added next.
    if (clip < clips.size()) clips = {clips[clip]};
    clip = 0;
}

}  // namespace hf
