/*
 * Publishes itself as `Current` on creation and answers a level choice, whatever its code, by
 * loading the gameplay scene through the shared screen manager.
 */
#include "session/Done_GameController.h"

#include "core/screens/ManageUIAllScene.h"
#include "core/startup/FormLoadScene.h"

namespace hf {

// STAND-IN
void Done_GameController::OnCreate() { Current = this; }
void Done_GameController::OnStart() {}
void Done_GameController::OnUpdate() {}
void Done_GameController::OnApplicationPause(bool) {}
void Done_GameController::luachontenman(int) {
    ManageUIAllScene::current->formLoadScene->Load(TypeScene::GameplayScene);
}
void Done_GameController::NextLevel_NewScene() {}
void Done_GameController::RePlayNewScene() {}

}  // namespace hf
