/*
 * Chooses which set of background layers is visible and scrolls it each frame. `Show` and `Hide`
 * switch the sets, while `typeMove` and `indexListBgrInGame` tell `OnUpdate` which one to move.
 * `Show` writes both fields and `Hide` neither, so a caller that hides a set has to reset them
 * itself.
 */
#include "session/backgrounds/FormAllBackGound.h"

#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "session/backgrounds/Scrollers.h"

namespace hf {

void FormAllBackGound::OnCreate() {
    for (ListGroupBgrInGame& set : listBackGroundInGame) {
        if (!set.parrent) continue;
        for (EachBackGroundInGame& layer : set.typeGroup) layer.Prepare();
    }
}

void FormAllBackGound::OnUpdate() {
    if (typeMove == TypeMoveBackGround::Width) MoveBackGroundInGame(NoBgrMenu);
    if (typeMove == TypeMoveBackGround::Height && indexListBgrInGame != kNoSet)
        MoveBackGroundInGame(indexListBgrInGame);
}

void FormAllBackGound::MoveBackGroundInGame(int index) {
    ListGroupBgrInGame& set = listBackGroundInGame.at(index);
    if (!set.parrent) return;
    for (EachBackGroundInGame& layer : set.typeGroup) ScrollWithSession(layer);
}

void FormAllBackGound::EnableBgrMenu() { Show(NoBgrMenu, TypeMoveBackGround::Width); }

void FormAllBackGound::DisableBgrMenu() { Hide(NoBgrMenu); }

void FormAllBackGound::EnableBgrInGame() {
    // The menu's set counts as shown too, and `DisableBgrMenu` leaves the index alone.
    // `DisabeAllBackGroundInGame` must therefore run between the menu and play, or this returns
    // early.
    if (!isTestBgr && indexListBgrInGame != kNoSet) return;
    const int index = isTestBgr ? NoBgrTest : Random::looks.Range(0, NoBgrMenu);
    for (const EachBackGroundInGame& layer : listBackGroundInGame.at(index).typeGroup) layer.FadeIn();
    Show(index, TypeMoveBackGround::Height);
}

void FormAllBackGound::DisabeAllBackGroundInGame() {
    indexListBgrInGame = kNoSet;
    for (int index = 0; index < NoBgrMenu; ++index) Hide(index);
}

void FormAllBackGound::DisableAll() {
    // Stops the scrolling in `OnUpdate`; hiding the sets alone would leave the menu's layers
    // moving.
    typeMove = TypeMoveBackGround::NoBackGround;
    DisabeAllBackGroundInGame();
    DisableBgrMenu();
}

void FormAllBackGound::Show(int index, TypeMoveBackGround move) {
    indexListBgrInGame = index;
    typeMove = move;
    const ListGroupBgrInGame& set = listBackGroundInGame.at(index);
    if (!set.parrent) return;
    set.parrent->SetActive(true);
    for (const EachBackGroundInGame& layer : set.typeGroup) layer.backGround->SetActive(true);
}

void FormAllBackGound::Hide(int index) {
    ListGroupBgrInGame& set = listBackGroundInGame.at(index);
    if (set.parrent) set.parrent->SetActive(false);
    // Lets clouds that stayed below come round again the next time the set is shown.
    for (EachBackGroundInGame& layer : set.typeGroup) layer.ResetCloud();
}

}  // namespace hf
