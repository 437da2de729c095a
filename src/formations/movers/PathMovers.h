#pragma once

#include <vector>

#include "engine/scene/Template.h"

// Components that move a set of objects along paths by themselves, outside any wave. Positions are in the world, and
// are not scaled for the screen.
namespace hf {

// Spawns a honeycomb whose three rings turn back and forth.
class hexagon : public Component {
public:
    Template<> enemy_pre;
    Ref<Object> group_enemy;
    int countEnemy = 24;
    float Radius = 0.8f;
    int Quantity = 6;

    void OnCreate() override;
};

// Spirals a group inward onto a turning ring.
class Tornado : public Component {
public:
    Ref<Object> Group;
    float Radius = 3.f;
    int Quantity = 12;

    void OnEnable() override;
};

// Spawns ten units in each corner, which run a shrinking square spiral.
class CutChicken : public Component {
public:
    Template<> enemy_pre;
    Ref<Object> group_enemy;
    // How the first and third corner run: 0 as the others, 1 from the opposite corner, 2 the other way round.
    int axis_symmetry = 0;

    void OnCreate() override;
};

// Sends one unit round a fixed loop.
class MoveOneTimeToEndLess : public Component {
public:
    Ref<Object> Enemy;

    void OnEnable() override;
};

// Has every unit of some groups trace a diamond about its place.
class XoayVongHinhVuong : public Component {
public:
    std::vector<Ref<Object>> group1;
    float delay1 = 0.f;

    void OnEnable() override { StartRoutine(Run(group1)); }

protected:
    Routine Run(std::vector<Ref<Object>> group) const;
};

// Lays a group out as a six-by-six grid whose cells trade places.
class Inverter : public Component {
public:
    Ref<Object> Group;
    // 0 swaps across the diagonals, 1 goes round squares, 2 takes a few single steps.
    int type = 0;

    void OnEnable() override;

private:
    Routine MoveAround() const;
};

}  // namespace hf
