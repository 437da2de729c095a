#pragma once

#include <string>
#include <vector>

#include "engine/patterns/ShotController.h"

namespace hf {

// A shot controller on a new child of `parent`, whose bullets kill the fighter and whose shots aim at it. The pictures
// of the sheet `boss_shots` suit any shot.
ShotController& AddPatternGun(Object& parent, std::string name, std::vector<Shot> shots, bool loop);

}  // namespace hf
