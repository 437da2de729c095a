#pragma once

#include <string>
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
// Taps the button that is bound to an operation, scrolling to it if need be. Throws, saying why, if it cannot.
void Press(Session& session, const std::string& operation);

}  // namespace hf::playtest
