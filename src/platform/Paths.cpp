/*
 * Finds the program's folder through `/proc/self/exe`, Linux's link to the running executable, and
 * the save folder through the environment.
 */
#include "platform/Paths.h"

#include <cstdlib>
#include <stdexcept>

namespace hf {
namespace {

const std::filesystem::path& ProgramFolder() {
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable and an empty one both give an empty path.
    return value ? value : "";
}

}  // namespace

std::filesystem::path Paths::Data() { return ProgramFolder() / "data"; }

std::filesystem::path Paths::Baked() { return ProgramFolder() / "baked"; }

std::filesystem::path Paths::DefaultSaveFolder() {
    // A relative `XDG_DATA_HOME` is passed over, as is an empty path, which is not absolute
    // either.
    if (const auto data = FromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / "henfall";
    if (const auto home = FromEnvironment("HOME"); !home.empty()) return home / ".local/share/henfall";
    throw std::runtime_error("HOME is not set; name a folder with --save-dir");
}

}  // namespace hf
