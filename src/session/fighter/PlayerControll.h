#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace hf {

class Done_GameController;
struct Touch;

// Steers the ship by touch, and runs its power wings and the hint of the very first play.
class PlayerControll : public Component {
public:
    // Raised by the first touch of the first play; the wave manager waits for it, and clears it.
    static inline bool isRun = false;

    // The box that the ship stays in, on a 9:16 screen.
    float xMin = -2.7f, xMax = 2.7f, yMin = -4.7f, yMax = 4.7f;
    // The power mode's wings, and their two looks: steady, and about to run out.
    Ref<Object> wingOfPower, childWingOfPower, childWingOfPower2;
    // The first-play hint, and its three steps.
    Ref<Object> Tutorial, Tutorial1, Tutorial2, Tutorial3;
    Ref<Done_GameController> controller;
    // While this is clear, the ship is neither steered nor kept in its box.
    bool iscontrol = true;

    void ActiveWingOfPower(bool isActive) const;
    // Warns for two seconds that the power mode is ending.
    void TweenChildWing();
    // Follow mode: the ship flies to the finger, instead of keeping its distance from it.
    void SetMove(bool isMove) { ismove = isMove; }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void Steer();
    void Grab(Vec2 finger);
    void Drag(Vec2 finger);
    Routine FlyTo(Vec2 target);
    void EndTutorialStep1();
    void ShowWings(bool ending) const;
    Routine FlashWings();

    // From the ship to the finger, when it came down.
    Vec2 grabOffset{};
    // A second finger clears this, until all are lifted.
    bool CanBeControll = false;
    // The hint waits for the first touch.
    bool NotTutorial = false;
    bool ismove = false;
    // Follow mode: the ship has reached the finger.
    bool arrived = false;
    RoutineHandle flight;
};

}  // namespace hf
