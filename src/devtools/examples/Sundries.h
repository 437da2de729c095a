#pragma once

#include <array>

#include "engine/scene/Object.h"

namespace hf {
class Line;
class Text;
}  // namespace hf

namespace hf::examples {

// The plainest of main menus: a backdrop (`toancanh`) and the best score (`diemcao`).
struct MainMenu : Component {
    Ref<Object> toancanh;
    Ref<Text> diemcao;
    void OnCreate() override;
    static void Quit();
};

// Scrolls a line's picture at the rate `heso`, and packs it closer at the rate `heso2`.
struct TestLine : Component {
    Ref<Line> line;
    float heso = 1.f, heso2 = 1.f;
    void OnUpdate() override;
};

// Draws the numbers 0 to 9 without repeats.
struct TestRandom : Component {
    std::array<int, 10> dsdsd{};
    void OnCreate() override;
};

}  // namespace hf::examples
