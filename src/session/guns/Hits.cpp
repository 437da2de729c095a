/*
 * Looks up the damage factors that callers multiply in, and shows sparks coloured for the fighter
 * and its skin.
 */
#include "session/guns/Hits.h"

#include "core/screens/ManagerUIIngame.h"
#include "meta/vip/VipStatic.h"
#include "session/drops/ManageSpawPresent.h"
#include "session/effects/ReciclePartical.h"
#include "session/fighter/InfoFighter.h"

namespace hf {

float IntroductionFactor(int fighter) {
    const auto screens = ManagerUIIngame::current;
    // Without the in-game screens there is no table to read, so the damage stays unchanged.
    return screens ? screens->manageSpawPresent->DameGivePresentToIntroduce.at(fighter) : 1.f;
}

float VipAttackFactor() { return VipStatic::BenefitFloat(VipBenefit::kAttack); }

void ShowSpark(const Template<ReciclePartical>& spark, Vec2 position, float scale, int fighter) {
    if (spark) ShowEffect(spark, position, scale, fighter, WearsSkin(fighter));
}

}  // namespace hf
