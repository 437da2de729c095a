#pragma once

#include <filesystem>
#include <optional>

namespace CLI {
class App;
}

namespace hf {

// The command-line options that the game and its tools share.
struct Options {
    std::filesystem::path saveFolder;  // Empty: the program's default.
    std::filesystem::path configFile;
    int width = 0, height = 0;

    void AddTo(CLI::App& parser);
};

// Parses the command line. Returns the exit code if the program should end: after the help, or after one line that
// names a bad option.
std::optional<int> ParseCommandLine(CLI::App& parser, int argc, char** argv);

}  // namespace hf
