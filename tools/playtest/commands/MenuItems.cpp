/*
 * Runs one of the game's developer menu actions, chosen by a short name.
 */
#include "devtools/MenuItems.h"

#include <array>

#include "../Command.h"

namespace hf::playtest {
namespace {

const Command menu("menu wipe|tutorials|yesterday|mute", [](Session&, const Words& words) {
    // The order must match the names given to Choice below: yesterday is index 2 and runs
    // HackOneDay.
    constexpr std::array kItems{MenuItems::NewMenuOption, MenuItems::CompleteTutorial, MenuItems::HackOneDay,
                                MenuItems::HANG_XOM_TAT_NHAC_DE};
    kItems.at(std::size_t(words.Choice(0, {"wipe", "tutorials", "yesterday", "mute"})))();
    return Answer{};
});

}  // namespace
}  // namespace hf::playtest
