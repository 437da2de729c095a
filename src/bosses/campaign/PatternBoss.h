#pragma once

#include <limits>
#include <vector>

#include "bosses/BaseBoss.h"

namespace hf {

class ShotController;

// One step of the daily challenge, for a pattern boss.
struct BossSPIDER {
    float health = 0.f;
    // The pace: above 1, delays are shorter and bullets faster.
    float heso = 1.f;

    static Columns<BossSPIDER> Layout() { return {{"health", &BossSPIDER::health}, {"heso", &BossSPIDER::heso}}; }
};

// A boss that only runs a looping shot controller: that of the fight's difficulty, or else its daily one. Ten campaign
// bosses are this class, and differ in their data.
class PatternBoss : public BaseBoss {
public:
    // What the daily pace does to a range of random speeds.
    enum class RandomScaling { LowerEndSquared, LowerEnd, BothEnds };

    // By difficulty, each on an inactive object of its own. The last also serves all difficulties above it.
    std::vector<Ref<ShotController>> shotCtrls;
    // The after-delays of this many of its first shots are multiplied by the base row's `FireRate1`.
    std::size_t rowScaledDelays = 0;

    // The daily challenge's controller and steps. A boss without them fights it by its base rows.
    Ref<ShotController> templateBoss;
    RowTable<BossSPIDER> templateBossDailyChallenger2;
    RandomScaling randomScaling = RandomScaling::BothEnds;
    // The daily pace shortens the after-delays of this many of the first shots.
    std::size_t pacedDelays = std::numeric_limits<std::size_t>::max();

private:
    void OnSetUpBoss() override;
    void OnDisableBoss() override;
    ShotController& SetUpDailyFight();
    ShotController& SetUpRowFight();
    // Applies a pace to the daily controller.
    void SetTemRaidBoss(float heso) const;

    float appliedPace = 1.f;
};

}  // namespace hf
