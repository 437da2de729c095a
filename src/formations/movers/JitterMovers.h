#pragma once

#include <vector>

#include "engine/scene/Object.h"

// Components that keep a group restless by themselves, outside any wave. Positions are in the world, and are not scaled
// for the screen.
namespace hf {

// Spreads a group anew every `fireRate` seconds, away from the player's column.
class Agility : public Component {
public:
    Ref<Object> Group, player;
    float fireRate = 1.f;

    void OnEnable() override { StartRoutine(Spread()); }

private:
    Routine Spread() const;
};

// Has each unit of a group jump to a random place every `fireRate` seconds.
class Move_Indifferent : public Component {
public:
    Ref<Object> Group;
    float fireRate = 2.f;

    void OnEnable() override { StartRoutine(Jump()); }

private:
    Routine Jump() const;
};

// After `wait` seconds, makes each group bob in a wave from its first unit to its last.
class Ripple : public Component {
public:
    std::vector<Ref<Object>> group;
    float timerun = 1.f, wait = 0.f;

    void OnEnable() override { StartRoutine(Run()); }

private:
    Routine Run() const;
};

// The same for one group, which it first lines up at height `y`.
class Ripple1 : public Component {
public:
    Ref<Object> parent;
    int y = 0;
    float timerun = 1.f, wait = 0.f;

    void OnEnable() override { StartRoutine(Run()); }

private:
    Routine Run() const;
};

}  // namespace hf
