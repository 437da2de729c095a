#pragma once

#include "engine/scene/Template.h"

// What the bullets and the laser have in common.
namespace hf {

class ReciclePartical;

// Above 1 for a fighter that this level has handed out as an introduction.
float IntroductionFactor(int fighter);
float VipAttackFactor();

// Shows a spark in the fighter's colour, if there is a template.
void ShowSpark(const Template<ReciclePartical>& spark, Vec2 position, float scale, int fighter);

}  // namespace hf
