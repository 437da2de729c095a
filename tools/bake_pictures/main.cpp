/*
 * Picks one of three baking modes by the first word and the number of words, and reports the
 * outcome as the exit code: 0 when done, 1 after an error, 2 for a wrong command line.
 */
#include <iostream>
#include <string>
#include <vector>

#include "Baker.h"

namespace {

constexpr const char* kUsage = R"(usage: bake_pictures --preview SHEET.svg OUT.png
       bake_pictures --sheet SHEET.svg FOLDER
       bake_pictures --pack FOLDER LIST...
)";

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    try {
        if (words.size() == 3 && words[0] == "--preview") {
            hf::WritePreview(hf::Sheet(words[1], HENFALL_PALETTE), words[2]);
        } else if (words.size() == 3 && words[0] == "--sheet") {
            hf::BakeSheet(hf::Sheet(words[1], HENFALL_PALETTE), words[1], words[2]);
        } else if (words.size() >= 2 && words[0] == "--pack") {
            hf::PackAtlases({words.begin() + 2, words.end()}, words[1]);
        } else {
            std::cerr << kUsage;
            return 2;
        }
    } catch (const std::exception& error) {
        // Each mode needs at least two words, so an error thrown by one finds words[1] present.
        std::cerr << words[1] << ": error: " << error.what() << '\n';
        return 1;
    }
}
