#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace hf {

// Hops its object to a random place at a steady beat.
class MoveRandomBoss : public Component {
public:
    // The seconds between hops, and of one hop.
    float EachTurnMove = 0.f, TimeMove = 0.f;
    float RandomXmin = 0.f, RandomXmax = 0.f, RandomYMin = 0.f, RandomYMax = 0.f;

    void OnEnable() override { isMove = -3.f; }
    void OnUpdate() override;

private:
    // The seconds since the last hop.
    float isMove = 0.f;
};

// A random point of an area that is given for a 9:16 screen, fitted to this one.
Vec2 RandomHopTarget(const Rect& area);

}  // namespace hf
