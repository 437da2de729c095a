/*
 * Sets up each frame on an SDL renderer, has the scene's drawables paint into a batch of quads,
 * and then lets the textures drop pages that have gone unshown. The finished frame can be read
 * back with Capture until Present shows it. The figures at the end come from the current batch,
 * which Recover replaces together with its textures.
 */
#include "engine/draw/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/base/Screen.h"
#include "engine/draw/Batch.h"
#include "engine/draw/Drawable.h"
#include "engine/scene/Scene.h"

namespace hf {
namespace {

// Shared by all renderers: the first to draw after it is set takes it and clears it.
bool forgetUnshown = false;

}  // namespace

Viewport Viewport::In(int windowWidth, int windowHeight) {
    // A 1920x1080 window gives a width of 607 with 656 pixels to its left; one of 600x1200 is used
    // whole. Both sides are at least 1, even for a window of size 0.
    const int height = std::max(1, windowHeight);
    const int width = std::max(1, std::min(windowWidth, height * 9 / 16));
    return {(windowWidth - width) / 2, width, height};
}

Color Screenshot::At(int x, int y) const {
    // Four bytes a pixel, row by row: in a shot 100 wide, (3, 2) begins at byte 812. The alpha is
    // left out.
    const auto at = std::size_t(y * width + x) * 4;
    return Color::Bytes(pixels.at(at), pixels.at(at + 1), pixels.at(at + 2));
}

void Screenshot::SavePng(const std::filesystem::path& file) const {
    // SDL only reads the pixels. This format ignores their fourth byte.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                              32, width * 4, SDL_PIXELFORMAT_BGR888);
    const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
}

Renderer::Renderer(SDL_Window* window, bool waitForDisplay)
    : renderer(SDL_CreateRenderer(window, -1, waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0), SDL_DestroyRenderer) {
    if (!renderer) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    Recover();
}

// The batch is declared after the SDL renderer and so is destroyed before it, while its textures
// can still be freed.
Renderer::~Renderer() = default;

void Renderer::ForgetUnshownPictures() { forgetUnshown = true; }

void Renderer::Recover() { batch = std::make_unique<Batch>(renderer.get()); }

Viewport Renderer::CurrentViewport() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    return Viewport::In(width, height);
}

void Renderer::Draw(const Viewport& viewport) {
    // Both are read, so that a screen closed as a scene was left is forgotten with that frame, not the next.
    const bool screenClosed = std::exchange(forgetUnshown, false);
    // Tested before the scene is renewed below, so an empty reference, as on the first frame,
    // counts as a new scene.
    const bool freeUnshown = !drawnScene || screenClosed;
    drawnScene = Scene::Root();

    // The clear waits for the first quads: where opaque ones cover the whole window, as a sky does, it is not needed.
    SDL_SetRenderDrawColor(renderer.get(), 0x07, 0x05, 0x18, 0xff);
    int windowWidth = 0, windowHeight = 0;
    SDL_GetRendererOutputSize(renderer.get(), &windowWidth, &windowHeight);
    // Quads stay within the viewport, so where there are bars beside it the clear cannot be left
    // out.
    batch->StartFrame(viewport.Size(), viewport.width == windowWidth && viewport.height == windowHeight);
    const SDL_Rect area{viewport.left, 0, viewport.width, viewport.height};
    SDL_RenderSetViewport(renderer.get(), &area);
    batch->textures.StartFrame(freeUnshown);
    Painter painter(*batch);
    Drawable::DrawAll(painter);
    // Comes before the viewport is reset, so that whatever is still drawn here lands in the game's
    // area.
    batch->EndFrame();
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    SDL_RenderSetViewport(renderer.get(), nullptr);

    // Comes last, as it may destroy textures that this frame's quads drew from earlier pages'
    // places beside, and it moves the textures on to the next frame number.
    batch->textures.EndFrame(freeUnshown);
}

Screenshot Renderer::Capture() const {
    Screenshot shot;
    SDL_GetRendererOutputSize(renderer.get(), &shot.width, &shot.height);
    shot.pixels.resize(std::size_t(shot.width * shot.height) * 4);
    if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, shot.pixels.data(), shot.width * 4) !=
        0) {
        throw std::runtime_error(std::string("cannot read the frame: ") + SDL_GetError());
    }
    return shot;
}

void Renderer::Present() { SDL_RenderPresent(renderer.get()); }

int Renderer::DrawCalls() const { return batch->drawCalls; }

double Renderer::ScreensCovered() const {
    const Vec2 size = Screen::size;
    return batch->pixelsCovered / (double(size.x) * double(size.y));
}

int Renderer::LoadedPages() const { return batch->textures.LoadedPages(); }

std::size_t Renderer::TextureBytes() const { return batch->textures.LoadedBytes() + batch->KeptBytes(); }

std::string Renderer::Name() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer.get(), &info) == 0 ? info.name : "";
}

}  // namespace hf
