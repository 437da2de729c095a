#pragma once

#include "engine/scene/Object.h"

namespace hf {

class Done_GameController;
class ManagerUIHome;

// The home entry: it tidies up after the last session, and decides what the player sees or plays next.
class OnDiableLoad : public Component {
public:
    Ref<Done_GameController> controller;
    Ref<ManagerUIHome> GetManagerUiHome;

    // Called once for each load of the home scene. On a cold start it only activates its own object.
    void Open();
    // Carries out what was asked for on leaving play.
    void ResetFirst();

private:
    void TakeNextStep();
};

// What the home entry's object holds for a cold start: level 1 for a player who has cleared none, else the menus.
class FirstScreens : public Component {
public:
    void OnEnable() override;
};

}  // namespace hf
