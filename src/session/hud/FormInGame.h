#pragma once

#include "core/screens/FormBase.h"
#include "core/screens/ManageUIAllScene.h"
#include "session/backgrounds/FormAllBackGound.h"

namespace hf {

class Text;

// STAND-IN
class FormInGame : public FormBase {
public:
    Ref<Object> bgrNoColor;
    Ref<Text> HackDeBug;
    Ref<Object> paticalInGame;
    Ref<Object> gamePlay;

    void Open() override {
        FormBase::Open();
        ManageUIAllScene::current->formAllBackGround->EnableBgrInGame();
    }
};

}  // namespace hf
