#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace hf {
class Button;
class Text;
}  // namespace hf

namespace hf::playtest {

class Session;

struct ReachableButton {
    Button* button;
    Vec2 pixel;  // Of the viewport.
};

// Whether the gameplay scene is the one loaded.
bool InGameplay();
// The class names of the screens that show, in tree order.
std::vector<std::string> OpenScreens();
// The buttons that a finger can reach and that would respond.
std::vector<ReachableButton> ReachableButtons();
// The labels that show something on the screen, in tree order.
std::vector<Text*> VisibleLabels();
// What a handler of this name does: the name without its class, before the dot, or its arguments, after the colon.
std::string_view OperationOf(std::string_view handler);
// Taps the button that is bound to an operation, scrolling to it if need be. Throws, saying why, if it cannot.
void Press(Session& session, const std::string& operation);

}  // namespace hf::playtest
