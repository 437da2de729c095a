#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>

namespace hf::playtest {

// The lines still to be run: those of files first, and then standard input's if the run has no script.
class Script {
public:
    struct Line {
        std::string text;
        std::string file;  // Empty for standard input.
        int number = 0;
        int depth = 0;  // How many includes led to it.
    };

    std::deque<Line> pending;
    bool readsInput = false;

    // Puts a file's lines next. A relative path starts from the folder of the file that is running.
    void Include(const std::filesystem::path& file);
    std::optional<Line> Next();
    // Drops the lines up to the first whose command is `word`, and that one too.
    void SkipPast(const std::string& word);

private:
    Line current;
    int inputLines = 0;
};

}  // namespace hf::playtest
