#include "scenes/Assemblies.h"

// STAND-IN: delete this file once the units have bodies. Until then it hides the real assemblies in scenes/waves/.
namespace hf {

void AddWaves(Stage&) {}

void AddWaveTitle(Stage&) {}

}  // namespace hf
