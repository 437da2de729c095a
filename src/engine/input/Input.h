#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace hf {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    // Viewport pixels, y up. `Screen::ToWorld` and `Camera::ToWorld` convert them.
    Vec2 position{};
    Vec2 delta{};
};

enum class Key { Backspace, Enter, Escape };

// The fingers on the screen; the mouse is finger 0.
class Input {
public:
    // This frame's touches. A finger that went down and up between two frames begins on one and ends on the next.
    static const std::vector<Touch>& Touches();
    // Notches turned this frame, upwards positive, and where the pointer was.
    static float Wheel();
    static Vec2 WheelPosition();
    static const std::string& TypedText();
    static const std::vector<Key>& Keys();

    // Fed by the window or a tool, and seen from the next step on.
    static void Press(int finger, Vec2 position);
    static void Move(int finger, Vec2 position);
    static void Release(int finger);
    static void TurnWheel(float notches, Vec2 position);
    static void Type(const std::string& text);
    static void PressKey(Key key);

private:
    friend class Engine;
    static void Step();
    static void Clear();
};

}  // namespace hf
