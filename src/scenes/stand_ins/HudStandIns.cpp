/*
 * Creates the screens and effects shown during a match and fills the fields that point at their
 * parts. Each builder stores the new component on the stage first, then adds named children to its
 * object and keeps references to them. The children are bare objects or carry an empty Text,
 * enough for code that switches them or writes to them.
 */
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"
#include "session/hud/FormInGame.h"
#include "session/hud/FormMiniShop.h"
#include "session/hud/FormPause.h"
#include "session/hud/FormSaveMe.h"
#include "session/hud/ShowEffectVipInGame.h"
#include "session/hud/UIGameplayManager.h"
#include "session/hud/Warning.h"

// STAND-IN: each of these goes when its real assembly comes, and this file with the last.
namespace hf {

// The screen must be stored before the other lines, since they reach it through the stage. The
// wave, power and time fields need a Text component, while the last three refer to plain objects.
void AddUIGameplayManager(Stage& stage) {
    stage.ingame->uiGameplayManager = AddScreen<UIGameplayManager>(stage);
    stage.ingame->uiGameplayManager->txtWave = stage.ingame->uiGameplayManager->object.AddChild("txtWave").Add<Text>();
    stage.ingame->uiGameplayManager->txtPower =
        stage.ingame->uiGameplayManager->object.AddChild("txtPower").Add<Text>();
    stage.ingame->uiGameplayManager->time = stage.ingame->uiGameplayManager->object.AddChild("time").Add<Text>();
    stage.ingame->uiGameplayManager->newKhien = stage.ingame->uiGameplayManager->object.AddChild("newKhien");
    stage.ingame->uiGameplayManager->newTenlua = stage.ingame->uiGameplayManager->object.AddChild("newTenlua");
    stage.ingame->uiGameplayManager->PauseBtn = stage.ingame->uiGameplayManager->object.AddChild("PauseBtn");
}

// Hung on the root and not made with AddScreen, as is the warning below.
void AddShowEffectVipInGame(Stage& stage) {
    stage.ingame->effectShow = stage.root.AddChild("ShowEffectVipInGame").Add<ShowEffectVipInGame>();
}

void AddWarning(Stage& stage) { stage.ingame->warning = stage.root.AddChild("Warning").Add<Warning>(); }

// HackDeBug is the one child here with a Text, because its field refers to the component and not
// to the object.
void AddFormInGame(Stage& stage) {
    stage.ingame->formInGame = AddScreen<FormInGame>(stage);
    stage.ingame->formInGame->bgrNoColor = stage.ingame->formInGame->object.AddChild("bgrNoColor");
    stage.ingame->formInGame->HackDeBug = stage.ingame->formInGame->object.AddChild("HackDeBug").Add<Text>();
    stage.ingame->formInGame->paticalInGame = stage.ingame->formInGame->object.AddChild("paticalInGame");
    stage.ingame->formInGame->gamePlay = stage.ingame->formInGame->object.AddChild("gamePlay");
}

void AddFormPause(Stage& stage) { stage.ingame->formPause = AddScreen<FormPause>(stage); }

void AddFormSaveMe(Stage& stage) {
    stage.ingame->formSaveMe = AddScreen<FormSaveMe>(stage);
    stage.ingame->formSaveMe->QuangCaoHoiSinh = stage.ingame->formSaveMe->object.AddChild("QuangCaoHoiSinh");
}

// Stored in stage.home, unlike the others here, so it needs the home part of the stage and not the
// match part.
void AddFormMiniShop(Stage& stage) { stage.home->formMiniShop = AddScreen<FormMiniShop>(stage); }

}  // namespace hf
