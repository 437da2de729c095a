#pragma once

#include <string>
#include <vector>

#include "engine/ui/Controls.h"
#include "scenes/kit/Labels.h"

// Widgets that take a value. Connect to their `changed` signals.
namespace hf {

Widget<Slider> AddSlider(Object& parent, float width = 360.f);

// A tick box. It has a `Mark`.
Widget<Toggle> AddToggle(Object& parent);

// The options are shown as they stand. The list drops over what was added before, so add this last.
Widget<Dropdown> AddDropdown(Object& parent, std::vector<std::string> options, float width = 360.f);

Widget<TextField> AddTextField(Object& parent, const Words& placeholder = {}, float width = 360.f);

}  // namespace hf
