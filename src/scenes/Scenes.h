#pragma once

namespace hf {

// Makes the three scenes known to the engine, under the numbers of `TypeScene`. The game starts with scene 0, but each
// can be loaded first.
void RegisterScenes();

}  // namespace hf
