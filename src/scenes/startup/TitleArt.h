#pragma once

#include "engine/rig/Rig.h"
#include "scenes/kit/Widget.h"

// The figures that the title screen and the home menu share.
namespace hf {

// A hovering hen; `period` is the seconds of one bob.
Widget<Rig> AddTitleHen(Object& parent, const char* skin, Vec2 place, float scale, float period);
void AddClimbingShip(Object& parent, float y, float scale);

}  // namespace hf
