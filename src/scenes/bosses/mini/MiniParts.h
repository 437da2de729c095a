#pragma once

#include <string>

#include "bosses/mini/Beam.h"
#include "scenes/bosses/BossBody.h"

namespace hf {

class ShotController;

// Adds a mini-boss's behaviour, with the rows "InfoBoss" of its file.
template <class Behaviour>
Behaviour& AddMiniBoss(BossBody& body) {
    auto& boss = body.Add<Behaviour>();
    body.file.Require("InfoBoss", boss.InfoBoss);
    return boss;
}

// A shot controller on a child of `parent`, with a list of shots from a boss's file.
ShotController& AddGun(Object& parent, const Data& shots, bool loop = false);

// Keeps the health bar of a body that turns level and above it.
void KeepBarUpright(const Done_DestroyByContact& unit);

// A laser on a child of `parent`, `width` world units wide. The sheet `boss_beams` has pictures for it.
Beam AddBeam(Object& parent, Picture picture, float width);

}  // namespace hf
