/*
 * Hands out the lines of a run one at a time. Next takes from the pending queue and turns to
 * standard input only once that is empty and reading is on. Include puts a file's lines at the
 * front of the queue, so they run before the rest of the file that named it.
 */
#include "Script.h"

#include <unistd.h>

#include <fstream>
#include <vector>

#include "Command.h"

namespace hf::playtest {
namespace {

constexpr int kDeepestInclude = 16;

// Reads no further than the line's end, because a restart hands the rest of the input to a new process.
std::optional<std::string> ReadInputLine() {
    std::string line;
    char byte = 0;
    while (read(STDIN_FILENO, &byte, 1) == 1) {
        if (byte == '\n') return line;
        line += byte;
    }
    // A last line without a newline still counts; nothing at all means the input has ended.
    return line.empty() ? std::nullopt : std::optional(line);
}

}  // namespace

void Script::Include(const std::filesystem::path& file) {
    // A line from standard input has no file, so its path stays relative to the working directory.
    const auto path = std::filesystem::path(current.file).parent_path() / file;
    // Lines at depth 16 may include nothing more, which ends a cycle.
    if (current.depth >= kDeepestInclude) throw Mistake(path.string() + " includes itself");
    std::ifstream in(path);
    if (!in || std::filesystem::is_directory(path)) throw Mistake("cannot read the script " + path.string());
    std::vector<Line> lines;
    for (std::string text; std::getline(in, text);) {
        lines.push_back({text, path, int(lines.size()) + 1, current.depth + 1});
    }
    pending.insert(pending.begin(), lines.begin(), lines.end());
}

std::optional<Script::Line> Script::Next() {
    if (!pending.empty()) {
        current = pending.front();
        pending.pop_front();
    } else if (const auto text = readsInput ? ReadInputLine() : std::nullopt) {
        current = {*text, "", ++inputLines};
    } else {
        return {};
    }
    return current;
}

void Script::SkipPast(const std::string& word) {
    while (const auto line = Next()) {
        const Words words(line->text);
        if (words.Count() > 0 && words.Text(0) == word) return;
    }
}

}  // namespace hf::playtest
