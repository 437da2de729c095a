#pragma once

#include "engine/scene/Template.h"

namespace hf {

class InfoBulletBossRender;
class PatternBullet;

// The bullet of every shot controller.
Template<PatternBullet> PatternBulletTemplate();
// A bullet that a boss launches itself, by giving it a velocity.
Template<InfoBulletBossRender> ScriptedBulletTemplate();

}  // namespace hf
