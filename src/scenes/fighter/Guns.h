#pragma once

#include "engine/scene/Template.h"

namespace hf {

class MainShoot;

// A fighter's gun, with the fighter's look on it.
Template<MainShoot> GunTemplate(int fighter);

}  // namespace hf
