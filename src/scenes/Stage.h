#pragma once

#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/screens/ManagerUIIngame.h"
#include "core/state/GameTypes.h"
#include "scenes/DrawOrder.h"

namespace hf {

class Done_GameController;
class SoundAndMusicController;
class WaveManager;

// A scene while it is being put together. No hook has run yet, so no `Current` field of this scene is set: an assembly
// finds what came before it here.
struct Stage {
    TypeScene scene;
    // The parent of managers and of things in the world.
    Object& root;
    // The canvas. A screen that is added later lies on top.
    Object& screens;

    // Each is absent in a scene that has none.
    Ref<ManageUIAllScene> shared{};
    Ref<ManagerUIHome> home{};
    Ref<ManagerUIIngame> ingame{};
    Ref<Done_GameController> controller{};
    // The formations and the bosses enter themselves in the manager and in its spawner.
    Ref<WaveManager> waves{};
    // The game's speaker, whether this scene or an earlier one brought it.
    Ref<SoundAndMusicController> sound{};
    // The inactive object of the attribution client, in the scene that brings the services.
    Ref<Object> attribution{};
};

}  // namespace hf
