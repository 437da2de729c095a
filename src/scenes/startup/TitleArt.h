#pragma once

#include "engine/scene/Object.h"

// The figures that the title screen and the home menu share.
namespace hf {

// A hovering hen; `period` is the seconds of one bob.
void AddTitleHen(Object& parent, const char* skin, Vec2 place, float scale, float period);
void AddClimbingShip(Object& parent, float y, float scale);

}  // namespace hf
