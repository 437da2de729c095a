#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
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
// Which screen a drawn frame shows: the one opened last among those open, of several opened together the first in tree
// order. The screens open since the scene's first drawn frame are its ground, named after the scene.
class FrontScreen {
public:
    struct Front {
        std::string name;
        bool backdrop = false;  // Whether it is a pop-up, with a dark backdrop over what lies beneath.
        bool operator<(const Front& other) const {
            return std::tie(name, backdrop) < std::tie(other.name, other.backdrop);
        }
    };
    // Called for each drawn frame.
    const Front& Next();

private:
    struct Opened {
        std::uint64_t frame;
        std::size_t place;  // In tree order.
        bool backdrop;
    };
    int scene = -1;
    std::uint64_t frame = 0;
    std::map<std::string, Opened> opened;  // By class name; the ground's are absent.
    std::vector<std::string> ground;
    Front front;
};

// The buttons that a finger can reach and that would respond.
std::vector<ReachableButton> ReachableButtons();
// The labels that show something on the screen, in tree order.
std::vector<Text*> VisibleLabels();
// What a handler of this name does: the name without its class, before the dot, or its arguments, after the colon.
std::string_view OperationOf(std::string_view handler);
// Taps the button that is bound to an operation, scrolling to it if need be. Throws, saying why, if it cannot.
void Press(Session& session, const std::string& operation);

}  // namespace hf::playtest
