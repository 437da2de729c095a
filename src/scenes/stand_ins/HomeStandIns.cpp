/*
 * Adds seven screens through AddScreen and stores each in its field on the stage, which is how
 * other code reaches them. Nothing is checked first, so the part of the stage that a function
 * writes to must exist before the call.
 */
#include "meta/home/FormInventory.h"
#include "meta/home/FormMenuHome.h"
#include "meta/home/FormMenuLevel.h"
#include "meta/home/FormPushGame.h"
#include "meta/home/FormRate5Star.h"
#include "meta/home/FormSetup.h"
#include "meta/home/FormUpdateVersion.h"
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"

// STAND-IN: each of these goes when its real assembly comes, and this file with the last.
namespace hf {

void AddFormMenuHome(Stage& stage) { stage.home->formMenuHome = AddScreen<FormMenuHome>(stage); }

void AddFormMenuLevel(Stage& stage) { stage.home->formMenuLevel = AddScreen<FormMenuLevel>(stage); }

void AddFormSetup(Stage& stage) { stage.home->formSetup = AddScreen<FormSetup>(stage); }

void AddFormUpdateVersion(Stage& stage) { stage.home->formUpdateVersion = AddScreen<FormUpdateVersion>(stage); }

void AddFormInventory(Stage& stage) { stage.home->formInventory = AddScreen<FormInventory>(stage); }

// This one and the next belong to stage.ingame, while the five above go to stage.home.
void AddFormPushGame(Stage& stage) { stage.ingame->formPushGame = AddScreen<FormPushGame>(stage); }

void AddFormRate5Star(Stage& stage) { stage.ingame->formRate5Star = AddScreen<FormRate5Star>(stage); }

}  // namespace hf
