#pragma once

#include <string>

#include "bosses/mini/SawRing.h"
#include "engine/draw/Picture.h"

namespace hf {

class Rig;

// A holder for what a boss throws, which lies in the world's space and ends with the boss.
Object& AddLooseParts(Object& boss);

// A child that kills by touch, and that nothing removes: a blade, a bomb or a minion that the boss uses again.
Object& AddHazard(Object& parent, Picture picture, float radius);
// The same with a rig in place of the picture. It is hidden.
Rig& AddMinion(Object& parent, std::string_view rig, float radius);

// A child of the rig's object that stays on a bone.
Object& AddOnBone(Rig& rig, const std::string& bone);

// A ring of blades, in their places.
SawRing AddSawRing(Object& boss, int blades, Picture picture, float radius);

}  // namespace hf
