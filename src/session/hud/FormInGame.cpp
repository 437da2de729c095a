/*
 * Switches the play field's star dust, backgrounds and music on and off together.
 */
#include "session/hud/FormInGame.h"

#include "core/screens/ManageUIAllScene.h"
#include "core/sound/SoundAndMusicController.h"
#include "core/state/ClassPlayerPreft.h"
#include "session/backgrounds/FormAllBackGound.h"

namespace hf {

void FormInGame::Open() {
    paticalInGame->SetActive(true);
    FormBase::Open();
    ManageUIAllScene::current->formAllBackGround->EnableBgrInGame();
    const int type = ClassPlayerPreft::typePlay.Get();
    // The stored play type must already be set when this runs, because it decides which music
    // starts and which stops.
    if (type != PlayType::kBoss) Sounds().PlayInGameMusic(Music::kPlay);
    if (PlayType::IsDaily(type)) Sounds().StopInGameMusic(Music::kHome);
}

void FormInGame::Close() {
    paticalInGame->SetActive(false);
    FormBase::Close();
    ManageUIAllScene::current->formAllBackGround->DisabeAllBackGroundInGame();
    Sounds().StopInGameMusic(Music::kPlay);
}

}  // namespace hf
