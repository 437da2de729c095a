#pragma once

#include "engine/scene/Object.h"
#include "session/IMethorInGame.h"

namespace hf {

class DestroyAfterTime;
class Sprite;

// Moves a pooled egg, present or rock in a straight line, until its lifetime ends.
class MoveInLine : public Component, public IMethorInGame {
public:
    float speedx = 0.f, speedy = 0.f;
    // When they are not set: the object's own lifetime, and the sprite of its first child.
    Ref<DestroyAfterTime> afterTime;
    Ref<Sprite> renderer;
    // It is drawn to the fighter from 4 units away; and from 6, slowing the game as it comes.
    bool isMoveToPlayer = false, isCertaintyMoveToPlayer = false;

    // Sets the speed, and a lifetime that lasts across the screen.
    void ControlSpeed(float spx, float spy);

    void RunIMethorInGame() override { isCanbeStop = true; }
    void Stop() override;

    void OnCreate() override;
    void OnUpdate() override;

private:
    // One frame's move: towards the fighter if it is within `reach`, and else straight on.
    void Step(float reach);

    bool isCanbeStop = false;
    // The game slows down while this is drawn to the fighter.
    bool isTimeScaleByTutorial = false;
};

}  // namespace hf
