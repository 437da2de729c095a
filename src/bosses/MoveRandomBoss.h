#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace hf {

// A random point of an area that is given for a 9:16 screen, fitted to this one.
Vec2 RandomHopTarget(const Rect& area);

// Hops a body to a random place at a steady beat.
struct RandomHop {
    // The seconds between hops, and of one hop.
    float EachTurnMove = 0.f, TimeMove = 0.f;
    // Where it may go, on a 9:16 screen.
    float RandomXmin = 0.f, RandomXmax = 0.f, RandomYMin = 0.f, RandomYMax = 0.f;
    // The seconds since the last hop. The first comes late.
    float isMove = -3.f;

    // Call it every frame. Both times are multiplied by `heso`.
    void Step(Object& body, float heso = 1.f);
};

// Hops its object to a random place at a steady beat, from three seconds after it is shown.
class MoveRandomBoss : public Component {
public:
    RandomHop hop;

    void OnEnable() override { hop.isMove = -3.f; }
    void OnUpdate() override { hop.Step(object); }
};

}  // namespace hf
