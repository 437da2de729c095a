#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace hf {

// What the daily challenge pays, from `data/daily_rewards.json`.
class InfoGiftDailyChalenger : public Component {
public:
    static inline Ref<InfoGiftDailyChalenger> Current;

    // The reward that was chosen last.
    int coin = 0, gem = 0, card = 0;

    void OnCreate() override;
    // Chooses and stores the reward of the stored kind of run, at the player's campaign progress.
    void SetGiftDailyChalenger();

    // By campaign progress.
    struct Table {
        std::vector<int> coins, gems, cards;
    };
    // For the free, the doubled and the fourfold run.
    static std::array<Table, 3> ReadTables();

private:
    std::array<Table, 3> tables;
};

}  // namespace hf
