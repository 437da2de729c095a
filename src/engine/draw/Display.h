#pragma once

#include <memory>

#include "engine/draw/Renderer.h"

namespace hf {

// SDL's video system, one window, and the renderer that draws in it. Throws when it cannot be had.
class Display {
public:
    // A window that needs no screen, for tools and tests.
    static std::unique_ptr<Display> Offscreen(int width, int height);
    // A resizable window on the desktop. A width of 0 picks the largest portrait size that suits the screen.
    static std::unique_ptr<Display> OnDesktop(const char* title, int width, int height, bool fullscreen);

    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    SDL_Window* Handle() const { return window; }
    Renderer& GetRenderer() const { return *renderer; }
    // Draws the scene as it is now, over the window's viewport.
    void Draw() { renderer->Draw(renderer->CurrentViewport()); }

private:
    explicit Display(const char* driver);
    void Open(const char* title, int width, int height, std::uint32_t flags, bool waitForDisplay);

    SDL_Window* window = nullptr;
    std::unique_ptr<Renderer> renderer;
};

}  // namespace hf
