#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

struct SDL_Renderer;
struct SDL_Window;

namespace hf {

class Batch;
class Object;

// The part of a window in which the game shows, in pixels from its top left.
struct Viewport {
    int left = 0;
    int width = 0, height = 0;

    // All of a window of 9:16 or taller; the middle of a wider one.
    static Viewport In(int windowWidth, int windowHeight);

    Vec2 Size() const { return Vec2(width, height); }
    // Between window pixels and the game's, which start at the viewport's bottom left.
    Vec2 FromWindow(Vec2 pixel) const { return {pixel.x - float(left), float(height) - pixel.y}; }
    Vec2 ToWindow(Vec2 pixel) const { return {pixel.x + float(left), float(height) - pixel.y}; }
};

// The RGBA pixels of a drawn frame, top row first.
struct Screenshot {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;

    Color At(int x, int y) const;
    void SavePng(const std::filesystem::path& file) const;
};

// Draws the scene into a window.
class Renderer {
public:
    Renderer(SDL_Window* window, bool waitForDisplay);
    ~Renderer();

    // Where the game shows in the window as it is now.
    Viewport CurrentViewport() const;
    // Draws the frame into `viewport`, which must be of `Screen::size`, with bars beside it.
    void Draw(const Viewport& viewport);
    // Reads the frame back; call it before `Present`.
    Screenshot Capture() const;
    void Present();
    // Makes the textures anew, after the graphics driver has lost them.
    void Recover();
    // Frees, after the next frame that is drawn, the pages of pictures that it does not show, as a new scene does: for
    // a screen that has closed, whose pictures would otherwise be held for a second beside those of the next.
    static void ForgetUnshownPictures();

    // Of the last frame.
    int DrawCalls() const;
    // How many times over the quads of the last frame cover the viewport, by what their triangles fill within their
    // clips: what the filling of pixels costs where no graphics card does it.
    double ScreensCovered() const;
    int LoadedPages() const;
    std::size_t TextureBytes() const;
    // SDL's name for the way it draws, such as "opengl" or "software".
    std::string Name() const;

private:
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
    std::unique_ptr<Batch> batch;
    Ref<Object> drawnScene;
};

}  // namespace hf
