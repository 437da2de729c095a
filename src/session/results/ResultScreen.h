#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// What the victory and the defeat screen share: the lowered currency bar, and the player's rank.
class ResultScreen : public FormBase {
public:
    // Where the services put the rank text and the leaderboard button.
    Ref<Object> TextWordRank, btnWorldRank;

    void Close() override;

protected:
    void OpenWithRank(bool isVictory);
};

}  // namespace hf
