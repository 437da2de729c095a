#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/draw/Display.h"

union SDL_Event;

namespace hf {

class Application;

// The game on the desktop: feeds the mouse, the fingers and the keys to the engine, and draws it at its pace.
class Window {
public:
    // A width of 0 picks a size that suits the screen.
    Window(int width, int height, bool fullscreen);

    // Tells of a fault that stops the game in a box over the window, where there is a screen to show one on.
    void ShowError(const std::string& text) const;
    // Takes the size of what the window shows as `Screen::size`; `Run` does so on every frame.
    void FollowSize();
    // Plays until the window is closed. The log tells how long after `started` the first frame was shown.
    void Run(Application& application, std::chrono::steady_clock::time_point started);

private:
    void FollowTextFocus();
    void Handle(const SDL_Event& event, Application& application);
    void HandleWindow(const SDL_Event& event, Application& application);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    // From a place in the window, as shares of its size, to the game's pixels.
    Vec2 ToGame(Vec2 share) const;
    Vec2 Size() const;
    void LiftFingers();

    std::unique_ptr<Display> display;
    Viewport viewport;
    // The device's id of each finger that is down. The game's number for it is its place here; the mouse is the first.
    std::vector<std::optional<std::int64_t>> fingers;
    Vec2 pointer{};
    bool mouseDown = false;
    bool closed = false;
};

}  // namespace hf
