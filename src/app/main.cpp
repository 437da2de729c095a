/*
 * Parses the command line, builds the application and its window, and plays until the window
 * closes. The order is fixed: the table check begins before the window exists and finishes after
 * it, and only then does the application start. A standard exception thrown inside the outer try
 * ends the program with a line on the error stream and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>
#include <random>

#include "app/Application.h"
#include "app/Options.h"
#include "app/Window.h"
#include "platform/Paths.h"

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    hf::Options options;
    bool fullscreen = false, mute = false;
    CLI::App parser("Henfall: fly a fighter against waves of chickens. Drag with the mouse to steer.", "henfall");
    parser.set_version_flag("--version", "Henfall " HENFALL_VERSION);
    options.AddTo(parser);
    parser.add_flag("--fullscreen", fullscreen, "Fill the screen");
    parser.add_flag("--mute", mute, "Play no sound");
    if (const auto exitCode = hf::ParseCommandLine(parser, argc, argv)) return *exitCode;

    try {
        if (options.saveFolder.empty()) options.saveFolder = hf::Paths::DefaultSaveFolder();
        hf::Application application({.saveFolder = options.saveFolder,
                                     .configFile = options.configFile,
                                     .seed = std::random_device()(),
                                     .sound = !mute});
        application.BeginTableCheck();
        hf::Window window(options.width, options.height, fullscreen);
        try {
            // The check reads the screen's size, which the window sets only then.
            application.FinishTableCheck();
            // `Start` comes before the first frame of `Run`, so the size is taken here once.
            window.FollowSize();
            application.Start();
        } catch (const std::exception& error) {
            // The box needs the window, which unwinding destroys before the outer catch runs.
            window.ShowError(error.what());
            throw;
        }
        window.Run(application, started);
    } catch (const std::exception& error) {
        std::cerr << "henfall: " << error.what() << '\n';
        return 1;
    }
}
