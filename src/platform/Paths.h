#pragma once

#include <filesystem>

namespace hf {

// Where the game's files are, whatever the working directory.
namespace Paths {

// The tables, rigs and language sheets, and what the build made from the assets. Both lie beside the program.
std::filesystem::path Data();
std::filesystem::path Baked();
// The player's own folder, by the XDG rules. Throws if the environment names no home.
std::filesystem::path DefaultSaveFolder();

}  // namespace Paths
}  // namespace hf
