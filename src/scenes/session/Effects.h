#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Template.h"

namespace hf {

class ReciclePartical;

// An effect of `data/session/effects.json`, with its tinted bursts in a colour. Equal calls share one pool.
Template<ReciclePartical> EffectTemplate(const std::string& name, Color tint = kWhite);

}  // namespace hf
