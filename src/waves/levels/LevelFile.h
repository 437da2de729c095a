#pragma once

#include <vector>

#include "waves/levels/DataLevel.h"

namespace hf {

class Data;

void Read(const Data& data, Danduoi& gun);

// Reads a table of levels in the short form of docs/levels.md. `styles` holds the defaults and the named styles.
std::vector<DataLevel::InfoLevel> ReadLevels(const Data& levels, const Data& styles);

}  // namespace hf
