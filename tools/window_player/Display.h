#pragma once

#include <memory>
#include <string>

#include "Frame.h"
#include "engine/base/Math.h"

namespace hf::seeing {

// The game's window on an X display: its pixels, and the real pointer over it.
class Display {
public:
    // Opens $DISPLAY and finds the window by its title, or takes the given id. Throws if either fails.
    Display(const std::string& title, unsigned long windowId);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // The window's pixels as they are now. False if the window has gone or cannot be read.
    bool Grab(Frame& frame);
    // Moves the pointer to a point of the window, in its pixels, as the mouse does.
    void MoveTo(Vec2 pixel);
    void Press();
    void Release();
    bool Pressed() const { return pressed; }

private:
    struct Handles;
    std::unique_ptr<Handles> x;
    bool pressed = false;
};

}  // namespace hf::seeing
