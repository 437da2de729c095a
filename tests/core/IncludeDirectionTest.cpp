#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace hf {
namespace {

namespace fs = std::filesystem;

// The folder of `src` that a source file lies in, and the headers that it includes.
struct Source {
    std::string folder, path;
    std::vector<std::string> includes;
};

std::vector<Source> Sources() {
    std::vector<Source> sources;
    const fs::path root = HENFALL_SOURCES;
    for (const auto& file : fs::recursive_directory_iterator(root)) {
        if (!file.is_regular_file()) continue;
        const fs::path relative = fs::relative(file.path(), root);
        Source source{relative.begin()->string(), relative.string(), {}};
        std::ifstream in(file.path());
        for (std::string line; std::getline(in, line);) {
            if (!line.starts_with("#include")) continue;
            const auto open = line.find_first_of("<\""), close = line.find_first_of(">\"", open + 1);
            if (open != line.npos && close != line.npos)
                source.includes.push_back(line.substr(open + 1, close - open - 1));
        }
        sources.push_back(std::move(source));
    }
    return sources;
}

bool IsOneOf(const std::string& folder, std::initializer_list<const char*> folders) {
    return std::ranges::any_of(folders, [&](const char* name) { return folder == name; });
}

// Includes run one way: app, then scenes, then the game's folders, then the engine and the platform. Only the engine,
// the platform and the application speak to the window, the store and the network libraries.
TEST(IncludeDirection, NoFolderIncludesOneAboveItAndOnlyTheBottomOnesUseTheSystemLibraries) {
    const std::vector<Source> sources = Sources();
    ASSERT_GT(sources.size(), 100u);
    for (const Source& source : sources) {
        const bool bottom = IsOneOf(source.folder, {"engine", "platform"});
        for (const std::string& header : source.includes) {
            const std::string top = header.substr(0, header.find('/'));
            if (bottom) {
                const bool game = IsOneOf(top, {"core", "session", "waves", "formations", "bosses", "meta", "services",
                                                "devtools", "scenes", "app"});
                EXPECT_FALSE(game) << source.path << " includes " << header;
            }
            if (source.folder != "app") {
                EXPECT_NE(top, "app") << source.path << " includes " << header;
            }
            if (!IsOneOf(source.folder, {"app", "scenes"})) {
                EXPECT_NE(top, "scenes") << source.path << " includes " << header;
            }
            const bool system = header.starts_with("SDL") || header.starts_with("sqlite") || header.starts_with("curl");
            if (system) {
                EXPECT_TRUE(bottom || source.folder == "app") << source.path << " includes " << header;
            }
        }
    }
}

}  // namespace
}  // namespace hf
