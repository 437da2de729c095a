/*
 * Adds the `boss` command, which has the running wave manager play a boss of the given number and
 * difficulty in place of its wave.
 */
#include "../Command.h"
#include "bosses/BossCatalogue.h"
#include "waves/InfoWave.h"
#include "waves/WaveBuilder.h"
#include "waves/WaveManager.h"

namespace hf::playtest {
namespace {

// "pair" brings two of them, in the formation that a two-boss wave has.
const Command boss("boss ID DIFFICULTY [pair]", [](Session&, const Words& words) {
    const int id = words.Int(0), difficulty = words.Int(1);
    const bool pair = words.Count() > 2 && words.Choice(2, {"pair"}) == 0;
    // Numbers run from 0 to kBossCount - 1. A wrong one is a Mistake, even out of play; being out
    // of play is an ordinary failure.
    if (id < 0 || id >= kBossCount) throw Mistake("there is no boss " + words.Text(0));
    if (!WaveManager::Current) throw std::runtime_error("not in play");
    WaveManager::Current->RunInstead([&](WaveBuilder& builder) {
        WaveManager::Current->infoWave->dokhoBoss = difficulty;
        return builder.SetUpBoss(id, 0, pair ? InfoWave::kHeavyFormation : 0);
    });
    return Answer{};
});

}  // namespace
}  // namespace hf::playtest
