#include "meta/tutorials/TutorialManagerHome.h"
#include "meta/tutorials/TutorialNextLevel.h"
#include "meta/tutorials/TutorialReplay.h"
#include "meta/tutorials/TutorialSaveMe.h"
#include "meta/tutorials/TutorialUpgrade.h"
#include "scenes/Assemblies.h"
#include "scenes/kit/Kit.h"

// STAND-IN: each of these goes when its real assembly comes, and this file with the last.
namespace hf {

void AddTutorialManagerHome(Stage& stage) { stage.home->tutorialManagerHome = AddScreen<TutorialManagerHome>(stage); }

void AddSessionTutorials(Stage& stage) {
    stage.ingame->tutorialUpgrade = AddScreen<TutorialUpgrade>(stage);
    stage.ingame->tutorialSaveMe = AddScreen<TutorialSaveMe>(stage);
    stage.ingame->tutorialReplay = AddScreen<TutorialReplay>(stage);
    stage.ingame->TutorialNextLevel_ = AddScreen<TutorialNextLevel>(stage);
}

}  // namespace hf
