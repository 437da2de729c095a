#pragma once

#include <filesystem>
#include <vector>

#include "Sheet.h"

namespace hf {

// Renders the sheet `<atlas>/<sheet>.svg` into `<sheet>.pixels`, and lists its pictures in `<sheet>.list`.
void BakeSheet(const Sheet& sheet, const std::filesystem::path& source, const std::filesystem::path& folder);

// Gives each picture of the lists its place on a page of its atlas, and writes the index beside them.
void PackAtlases(const std::vector<std::filesystem::path>& lists, const std::filesystem::path& folder);

// Writes a PNG of the sheet as it is laid out, and below it again for each skin.
void WritePreview(const Sheet& sheet, const std::filesystem::path& file);

}  // namespace hf
