#pragma once

#include <string_view>
#include <vector>

#include "bosses/BossCatalogue.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "session/IMethorInGame.h"

namespace hf {

class Done_DestroyByContact;
class InfoWave;

// The id of the sweep's tween. Mini-bosses pause it while they move by themselves.
inline constexpr std::string_view kBossMove = "BossMove";

// Flies the unit of a one-boss wave in from the top, starts its behaviour, and sweeps it from side to side.
class BOSS : public Component, public IMethorInGame {
public:
    // By boss id.
    std::vector<WaveBoss> waveBoss;
    // The wave spawner.
    Ref<InfoWave> EnemyLevel12Controll;

    // Takes the pace and the height of a boss id for the next run.
    void SetTimeRunAndY(int _index);
    void RunIMethorInGame() override;
    void Stop() override { BossTween.Kill(); }

private:
    // The seconds of the entry, and of one leg of the sweep.
    float timerun1 = 0.f;
    float y = 3.2f;
    Ref<Done_DestroyByContact> BOSS_DONE;
    Tween BossTween;
};

}  // namespace hf
