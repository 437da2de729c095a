#pragma once

#include "engine/scene/Template.h"

namespace hf {

class ReciclePartical;

// The end of a boss: a flash, shock waves, a rolling fire and a cloud of feathers, about four units across.
Template<ReciclePartical> BossExplosionTemplate();

}  // namespace hf
