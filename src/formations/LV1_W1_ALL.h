#pragma once

#include "engine/scene/Component.h"
#include "formations/Points.h"

namespace hf {

class InfoWave;

// What a formation does once it has flown in. Only formation 2 knows the ping-pong.
enum class IdleOption { PingPong = -1, Sway, FiveCircles, TwoCircles, ArrowDives, VDives, None };

// The idle-motion controller: it keeps a wave's units moving from the hand-over until the wave ends.
class LV1_W1_ALL : public Component {
public:
    // The wave spawner.
    Ref<InfoWave> EnemyLevel12Controll;
    // The option's time base in seconds; 0 stands for the option's own.
    float timerun = 0.7f;
    // Seconds from the hand-over until the option moves anything.
    float delay1 = 0.f;
    // When not 0, beams link the units.
    int Electric = 0;
    IdleOption newOption = IdleOption::None;

    // The hand-over.
    void BeginControll();
    // Ends all motion and puts the anchors back. The option becomes the sway.
    void StopControll();

private:
    Routine waitbt1();
    Routine ElectricBegin();

    Routine BeginMoveFiveGroup();
    Routine RunOption2(int group, Vec2 bearing);
    Routine MoveCricle();
    Routine RunOption4(int group);
    Routine SetRunRunArrow3();
    Routine Arrow2();
    Routine SetRunX();
    Routine Arrow();

    Object& GroupAt(int index) const;
    Vec2 PlayerPosition() const;
    float TimeOr(float fallback);
    void GatherAnchors() const;
    // Moves every unit into group 0, and returns how many there are.
    int AddAllToGroup0() const;
    // Leaves a group its first units, and moves the rest to the next group.
    void PassOn(int group, int kept) const;
    void SplitIntoFive() const;
    // Where the V dives' rows stand, and where a row's units stand in it.
    Vec2 RowAnchor(int row) const;
    Points RowSlots(int row) const;

    // The screen-ratio factor.
    float tyle = 1.f;
    // The row whose turn it is in the V dives. It carries over to later waves.
    int Count = 0;
};

}  // namespace hf
