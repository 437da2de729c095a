/*
 * Starts one chosen formation in the running play, through the current WaveManager.
 */
#include "../Command.h"
#include "waves/WaveBuilder.h"
#include "waves/WaveManager.h"

namespace hf::playtest {
namespace {

const Command formation("formation N [OPTION]", [](Session&, const Words& words) {
    const int number = words.Int(0), option = words.Count() > 1 ? words.Int(1) : 0;
    // A number outside 1 to kFormationCount is a Mistake, but being out of play is a
    // runtime_error, which within can retry.
    if (number < 1 || number > kFormationCount) throw Mistake("there is no formation " + words.Text(0));
    if (!WaveManager::Current) throw std::runtime_error("not in play");
    WaveManager::Current->RunInstead([&](WaveBuilder& builder) {
        WaveManager::Current->Formation(number)->SetTime(0.f, 0, option);
        return builder.SetUpParade(number);
    });
    return Answer{};
});

}  // namespace
}  // namespace hf::playtest
