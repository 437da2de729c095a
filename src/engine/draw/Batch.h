#pragma once

#include <SDL_render.h>

#include <array>
#include <vector>

#include "engine/draw/Painter.h"
#include "engine/draw/Textures.h"

namespace hf {

// Gathers quads until the texture or the clip changes, and hands them to SDL in one call.
class Batch {
public:
    explicit Batch(SDL_Renderer* target) : textures(target), renderer(target) {}

    Textures textures;
    int drawCalls = 0;

    // Positions are viewport pixels and `uv` are texture coordinates.
    void Add(SDL_Texture* quadTexture, const std::array<Painter::Corner, 4>& corners, Blend quadBlend);
    void SetClip(const Rect& pixels);
    void Flush();

private:
    SDL_Renderer* renderer;
    SDL_Texture* texture = nullptr;
    Blend blend = Blend::Normal;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace hf
