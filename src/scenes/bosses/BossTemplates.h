#pragma once

#include "engine/scene/Template.h"

namespace hf {

class Done_DestroyByContact;

// The unit of a boss id, with its behaviour, health bar and explosion. It is drawn for the spawner's scale of 0.8.
Template<Done_DestroyByContact> BossTemplate(int id);

}  // namespace hf
