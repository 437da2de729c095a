#pragma once

#include "engine/scene/Template.h"

namespace hf {

class InfoWave;
class InstantiateMeteorite;
class MoveInLine;

// A falling egg. Whoever drops it sets its picture and speed.
Template<MoveInLine> EggTemplate();

// Gives the two spawners their hens, rocks and explosions.
void SupplyUnits(InfoWave& spawner, InstantiateMeteorite& stream);

}  // namespace hf
