#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "waves/levels/EndlessRecords.h"

namespace hf {

// Reads a table of endless records from its XML text; `name` is for error messages. Gun values outside their ranges are
// corrected and logged. The records keep the `ID`s of the file.
std::vector<InfoLevel> ParseEndlessLevels(std::string_view text, const std::string& name);
// The same for `data/levels/<name>.xml`.
std::vector<InfoLevel> LoadEndlessLevels(std::string_view name);

}  // namespace hf
