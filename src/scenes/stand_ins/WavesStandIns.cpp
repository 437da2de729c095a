#include "scenes/Assemblies.h"

// STAND-IN: each of these goes when its real assembly comes, and this file with the last.
namespace hf {

void AddWaves(Stage&) {}

void AddWaveTitle(Stage&) {}

}  // namespace hf
