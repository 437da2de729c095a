#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "platform/Paths.h"

namespace hf {

struct Outcome {
    int exitCode = 0;
    std::string output;
};

// Runs a shell command that finds the build's programs on its path, and collects its standard output.
inline Outcome RunShell(const std::string& command) {
    const std::string line = "PATH='" + Paths::Baked().parent_path().string() + "':$PATH; " + command;
    FILE* pipe = popen(line.c_str(), "r");
    Outcome outcome;
    for (int byte = 0; pipe && (byte = std::fgetc(pipe)) != EOF;) outcome.output += char(byte);
    const int status = pipe ? pclose(pipe) : -1;
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// Runs playtest on a script, with these options, and collects what it prints; what it logs is dropped.
inline Outcome RunPlaytest(const std::string& script, const std::string& options = "") {
    return RunShell("playtest " + options + " 2>/dev/null <<'END'\n" + script + "\nEND");
}

}  // namespace hf
