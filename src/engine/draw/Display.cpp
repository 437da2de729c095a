#include "engine/draw/Display.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace hf {
namespace {

constexpr const char* kNoDisplay = "no display: neither DISPLAY nor WAYLAND_DISPLAY leads to a screen";

// With no screen to be found SDL falls back on a driver that shows nothing.
bool IsBlind(const std::string& driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

int HeightForScreen() {
    SDL_Rect usable{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &usable);
    // Some room is left for the title bar; a multiple of 16 gives exactly 9:16.
    return std::max(320, std::min(usable.h * 92 / 100, usable.w * 16 / 9)) / 16 * 16;
}

}  // namespace

Display::Display(const char* driver) {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    // A tool has no event loop in which to learn of Ctrl+C.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, driver ? "1" : "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL's OpenGL renderer would compile a shader for each kind of texture it knows as it starts, which a software
    // driver holds about 8 MiB for; what the game draws needs none, and the fixed pipeline draws it the same.
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    // Nothing is drawn with a depth test, and the window's context would otherwise hold a depth buffer as large as
    // the window; without one, a software driver may also skip what an opaque quad covers.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

Display::~Display() {
    renderer.reset();
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::Open(const char* title, int width, int height, std::uint32_t flags, bool waitForDisplay) {
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    renderer = std::make_unique<Renderer>(window, waitForDisplay);
}

std::unique_ptr<Display> Display::Offscreen(int width, int height) {
    std::unique_ptr<Display> display(new Display("offscreen"));
    display->Open("", width, height, 0, false);
    return display;
}

std::unique_ptr<Display> Display::OnDesktop(const char* title, int width, int height, bool fullscreen) {
    const bool isChosen = SDL_getenv("SDL_VIDEODRIVER");
    // Wayland's library would print a complaint of its own if it were asked.
    if (!isChosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) throw std::runtime_error(kNoDisplay);
    std::unique_ptr<Display> display(new Display(nullptr));
    if (!isChosen && IsBlind(SDL_GetCurrentVideoDriver())) throw std::runtime_error(kNoDisplay);
    if (width == 0) {
        height = HeightForScreen();
        width = height * 9 / 16;
    }
    const std::uint32_t flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    display->Open(title, width, height, fullscreen ? flags | SDL_WINDOW_FULLSCREEN_DESKTOP : flags, true);
    return display;
}

}  // namespace hf
