#pragma once

namespace hf {

// Read every table of the data folder, as the game will, before anything is shown: a bad one throws a `DataError`
// that names its file and field, and so stops the start rather than a screen later on. Call both, in this order.

// The tables that are read from their files alone. It touches no scene, the store only to read, and nothing of the
// window's, so it may run on another thread while the window opens.
void CheckTableFiles();
// The tables that the scenes' assemblies read, by those assemblies, after the first. It builds in the scene, aside, and
// reads `Screen::size`, so nothing else may touch either meanwhile.
void CheckAssembledTables();

}  // namespace hf
