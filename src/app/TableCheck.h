#pragma once

namespace hf {

// Reads every table of the data folder, as the game will, before anything is shown: a bad one throws a `DataError`
// that names its file and field, and so stops the start rather than a screen later on.
void CheckTables();

}  // namespace hf
