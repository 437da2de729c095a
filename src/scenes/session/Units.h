#pragma once

namespace hf {

class InfoWave;
class InstantiateMeteorite;

// Gives the two spawners their hens, rocks and explosions.
void SupplyUnits(InfoWave& spawner, InstantiateMeteorite& stream);

}  // namespace hf
