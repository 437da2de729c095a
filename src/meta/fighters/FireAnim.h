#pragma once

#include "engine/scene/Object.h"

namespace hf {

class Done_GameController;

// The live preview of the fighter, transformer and skin screens: the real ship, firing from where this object stands.
// It is in the world, so a screen that shows it is not opaque and keeps its backdrop behind the world.
class FireAnim : public Component {
public:
    Ref<Done_GameController> controller;

    // Shows a fighter as a ship, firing at its highest bullet level.
    void SelectFighter(int id);
    // Shows it transformed.
    void FireNowHasTranSform(int id);
    // Shows the fighter screen's fighter again, in the skin that it wears now.
    void ChangeSkin();
    // Hides the ship, and takes its shots away.
    void TurnOff();

    void OnLateUpdate() override;

private:
    void ShowShip();
};

}  // namespace hf
