/*
 * Binds the shared options to their fields as CLI11 parses, and turns the way a parse ends into an
 * exit code.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <sstream>

namespace hf {

void Options::AddTo(CLI::App& parser) {
    parser.add_option("--save-dir", saveFolder, "The folder of the saved game")->type_name("DIR");
    parser.add_option("--config", configFile, "The settings file")->type_name("FILE");
    const auto readSize = [this](const std::string& text) {
        std::istringstream in(text);
        char cross = 0;
        in >> width >> cross >> height;
        // The height must end the text: 540x960 does, 540x960px stops at the p and is refused. The
        // lower bound also catches negative sides.
        if (!in || !in.eof() || cross != 'x' || std::min(width, height) < 90 || std::max(width, height) > 8192) {
            throw CLI::ValidationError("--size", "\"" + text + "\" is not a size like 540x960, from 90 to 8192 a side");
        }
    };
    parser.add_option_function<std::string>("--size", readSize, "The window's size")->type_name("WxH");
}

std::optional<int> ParseCommandLine(CLI::App& parser, int argc, char** argv) {
    try {
        parser.parse(argc, argv);
        return {};
    } catch (const CLI::Success& request) {
        // CLI11 derives Success from ParseError, so it is caught first; otherwise a call for help
        // would return 2.
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        std::cerr << parser.get_name() << ": " << error.what() << " (see --help)\n";
        return 2;
    }
}

}  // namespace hf
