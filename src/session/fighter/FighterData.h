#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "session/fighter/InfoFighter.h"

namespace hf {

// The seven fighters' records, and what their upgrades are worth in play.
class FighterData : public Component {
public:
    static inline Ref<FighterData> Current;

    // By fighter number. For assemblies, which run before `Current` is set.
    static const std::vector<InfoFighter>& Records();

    const std::vector<InfoFighter>& arrInfoFighter = Records();

    void OnCreate() override { Current = this; }

    // The fighter's power: the stored one, or the highest in the daily challenge with a chosen fighter.
    float GetDameFighter(int NoFighter) const;
    // The share of damage that the fighter's transformer adds.
    float DameIncrease(int noHero) const;
};

}  // namespace hf
