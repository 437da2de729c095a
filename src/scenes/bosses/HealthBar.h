#pragma once

#include "engine/base/Math.h"

namespace hf {

class Controler_heart_image;
class Object;

// A hidden bar on a world object, `width` canvas units long. The unit shows it when it gets its hit points.
Controler_heart_image& AddHealthBar(Object& unit, Vec2 position, float width);

}  // namespace hf
