/*
 * Starts the program through a shell in surroundings or with options that it must refuse, and
 * checks that it fails with a single line about the cause.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "support/Programs.h"
#include "support/TempFolder.h"

namespace hf {
namespace {

TEST(Program, EndsWithOneLineThatNamesTheCause) {
    const TempFolder folder;
    const std::pair<const char*, const char*> cases[] = {
        {"henfall", "no display"},
        {"henfall --fast", "--fast"},
        {"henfall --size 540", "--size"},
        {"henfall --size 0x0", "--size"},
        {"henfall --config absent.json", "absent.json"},
        {"cp \"$(command -v henfall)\" . && ./henfall", "data is missing"},
        {"mkdir -p henfall-save && flock henfall-save henfall --save-dir henfall-save", "another copy"},
    };
    for (const auto& [command, cause] : cases) {
        // Without the display variables the first case finds no screen. The home folders lie in
        // the temporary folder, which keeps the runs away from the user's own saves.
        const Outcome outcome = RunShell("cd " + folder.path.string() +
                                         "; unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR;"
                                         " export XDG_DATA_HOME=$PWD/home XDG_CONFIG_HOME=$PWD/home; " +
                                         command + " --mute 2>&1");
        EXPECT_GT(outcome.exitCode, 0) << command;
        EXPECT_THAT(outcome.output, testing::HasSubstr(cause));
        // Both output streams are captured together, so one newline means one line in total.
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

}  // namespace
}  // namespace hf
