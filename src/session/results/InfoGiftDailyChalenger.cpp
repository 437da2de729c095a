/*
 * Loads the daily rewards once, at creation, and copies the entry for the stored run and campaign
 * progress into the player's stored amounts. Those are what the result screen shows and pays, so
 * the run has to be stored before SetGiftDailyChalenger is called.
 */
#include "session/results/InfoGiftDailyChalenger.h"

#include <algorithm>

#include "core/state/ClassPlayerPreft.h"
#include "engine/base/Data.h"

namespace hf {

void InfoGiftDailyChalenger::OnCreate() {
    Current = this;
    tables = ReadTables();
}

std::array<InfoGiftDailyChalenger::Table, 3> InfoGiftDailyChalenger::ReadTables() {
    const Data file = Data::Load("daily_rewards.json");
    const auto column = [&](const std::string& name) {
        // Progress counts from 0 up to and including kCampaignLevelCount, hence one entry more
        // than there are levels.
        if (file[name].Size() != kCampaignLevelCount + 1) file[name].Fail("needs an entry for every campaign progress");
        auto counts = file[name].As<std::vector<int>>();
        for (int progress = 0; progress <= kCampaignLevelCount; ++progress) {
            if (counts[std::size_t(progress)] < 0) file[name][progress].Fail("can't be below 0");
        }
        return counts;
    };
    std::array<Table, 3> read;
    // The order gives the index that the stored run is looked up by: 0 reads "cointFree", 2 reads
    // "cointX4".
    for (std::size_t i = 0; const std::string run : {"Free", "X2", "X4"}) {
        read[i++] = {column("coint" + run), column("gem" + run), column("card" + run)};
    }
    return read;
}

void InfoGiftDailyChalenger::SetGiftDailyChalenger() {
    const int run = ClassPlayerPreft::typeResult.Get();
    // With an unknown run the last chosen reward is stored again.
    if (run >= 0 && run < std::ssize(tables)) {
        const int progress = std::clamp(ClassPlayerPreft::LevelName.Get(), 0, kCampaignLevelCount);
        coin = tables[run].coins[progress];
        gem = tables[run].gems[progress];
        card = tables[run].cards[progress];
    }
    ClassPlayerPreft::coinDailyChalenger.Set(coin);
    ClassPlayerPreft::gemDailyChalenger.Set(gem);
    ClassPlayerPreft::cardDailyChalenger.Set(card);
}

}  // namespace hf
