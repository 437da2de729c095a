#pragma once

#include "engine/scene/Component.h"
#include "session/IMethorInGame.h"

namespace hf {

// Switches to a boss's music and drops while its unit is in play.
class Infomation_of_boss : public Component, public IMethorInGame {
public:
    bool isMiniBoss = false;
    // Which of the boss tracks it plays.
    int NoOfMusicBoss = 0;

    void RunIMethorInGame() override;
    void Stop() override;
};

}  // namespace hf
