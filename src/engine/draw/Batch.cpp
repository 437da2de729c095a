#include "engine/draw/Batch.h"

namespace hf {
namespace {

Uint8 Byte(float share) { return Uint8(Clamp01(share) * 255.f + 0.5f); }

SDL_Color Straight(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }

SDL_Color Premultiplied(Color color, Blend blend) {
    const float alpha = Clamp01(color.a);
    return Straight({color.r * alpha, color.g * alpha, color.b * alpha, blend == Blend::Additive ? 0.f : alpha});
}

}  // namespace

void Batch::Add(SDL_Texture* quadTexture, const std::array<Painter::Corner, 4>& corners, Blend quadBlend) {
    const bool premultiplied = textures.Premultiplied();
    if (quadTexture != texture || (!premultiplied && quadBlend != blend)) Flush();
    texture = quadTexture;
    blend = quadBlend;
    const int first = int(vertices.size());
    for (const auto& [position, uv, color] : corners) {
        vertices.push_back(
            {{position.x, position.y}, premultiplied ? Premultiplied(color, blend) : Straight(color), {uv.x, uv.y}});
    }
    for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
}

void Batch::SetClip(const Rect& pixels) {
    Flush();
    const Vec2 min = glm::round(pixels.min), size = glm::round(pixels.max) - min;
    const SDL_Rect clip{int(min.x), int(min.y), int(size.x), int(size.y)};
    SDL_RenderSetClipRect(renderer, &clip);
}

void Batch::Flush() {
    if (vertices.empty()) return;
    if (!textures.Premultiplied()) {
        SDL_SetTextureBlendMode(texture, blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(renderer, texture, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
    ++drawCalls;
    vertices.clear();
    indices.clear();
}

}  // namespace hf
