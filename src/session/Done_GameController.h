#pragma once

#include "core/screens/ManageUIAllScene.h"
#include "core/startup/FormLoadScene.h"

namespace hf {

// STAND-IN
class Done_GameController : public Component {
public:
    static inline Ref<Done_GameController> Current;

    StateWinLose stateWinLose = StateWinLose::None;

    void OnCreate() override { Current = this; }
    void luachontenman(int /*code*/) { ManageUIAllScene::current->formLoadScene->Load(TypeScene::GameplayScene); }
    void NextLevel_NewScene() {}
    void RePlayNewScene() {}
    bool Game_state = false;
};

}  // namespace hf
