#pragma once

#include <array>

#include "core/state/GameTypes.h"
#include "engine/scene/Template.h"

namespace hf {

class Done_GameController;
class MainShoot;
class Turn_Off_Fire;

// The seven guns. Each is made, with its fighter's look, when it is first needed.
class ManageObjectPoolPlayer : public Component {
public:
    Ref<Done_GameController> controller;
    // By fighter number.
    std::array<Template<MainShoot>, kFighterCount> fighters;
    // Keeps every gun from firing, whatever it is told. For tools.
    static inline bool holdsFire = false;

    // Makes the current fighter's gun, if there is none yet.
    void InstantiateFighter();
    // Makes the current fighter fire at a bullet level.
    void AdditionBullet(int levelOfBullet);
    void OnPow() const;
    // Stops all guns.
    void TurnOffFire() const;

private:
    // The guns made so far.
    std::array<Ref<Turn_Off_Fire>, kFighterCount> TurnOf;
};

}  // namespace hf
