#pragma once

#include "scenes/Stage.h"

namespace hf {

// Puts the scrolling map on the hub's body, and enters its behaviours in the home registry.
void AddLevelMap(Stage& stage, Object& body);

}  // namespace hf
