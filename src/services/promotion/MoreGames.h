#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hf {

// What the web host's list of other games says to this game.
struct MoreGames {
    // The percentage of the coin sale that names this game, when one runs.
    std::optional<float> sale;
    // The promoted games: web addresses of other games, and their icons' addresses, one of each per game.
    std::vector<std::string> links, icons;
    // False when a sale could not be read: the reading stopped there, and no game was taken.
    bool complete = true;
};

// Nothing, unless the text is XML.
std::optional<MoreGames> ReadMoreGames(std::string_view xml);

}  // namespace hf
