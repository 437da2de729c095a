#pragma once

#include "bosses/BossCatalogue.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Object.h"

namespace hf {

// A boss idling on a menu, fitted into a square.
class BossPortrait : public Rig {
public:
    explicit BossPortrait(float side) : side(side) {}

    void Show(int boss) {
        constexpr float kCatalogueSide = 400.f;
        const BossInfo& info = BossById(boss);
        Load(info.rig);
        Play("idle", true);
        object.SetScale(info.portraitScale * side / kCatalogueSide);
    }

private:
    float side;
};

}  // namespace hf
