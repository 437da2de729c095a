/*
 * Settles what the last session left in the store, then chooses between the first level, the
 * fighter tutorial and the stored next step. The cleanup runs on both kinds of start, but the
 * choice is made here only on a return from play; a cold start leaves it to the component on the
 * activated object. Requests are cleared from the store as they are taken up, so that one request
 * is not carried out twice.
 */
#include "core/startup/OnDiableLoad.h"

#include "core/screens/ManagerUIHome.h"
#include "core/state/ClassPlayerPreft.h"
#include "meta/fighters/FormFighter.h"
#include "meta/home/FormMenuHome.h"
#include "meta/home/FormMenuLevel.h"
#include "meta/modes/FormDailyChallenger.h"
#include "meta/skins/ControlSkin.h"
#include "meta/tutorials/TutorialManagerHome.h"
#include "session/Done_GameController.h"

namespace hf {
namespace {

using namespace ClassPlayerPreft;

// The quests that keep a best time start from one that any run beats.
void StartBestTimes() {
    constexpr int kNoTimeYet = 100000;
    for (const int quest : {9, 10, 11, 12}) {
        // An absent key would read as 0, which no run could beat. A time that is already stored
        // stays as it is.
        if (!kQuest[quest].Exists()) kQuest[quest].Set(kNoTimeYet);
    }
}

// A booster that is still chosen has left the stock without being used.
void ReturnChosenBoosters() {
    for (int booster = 0; booster < kBoosterCount; ++booster) {
        // With 3 in stock and the flag at 1, the stock becomes 4. The flag is cleared right after,
        // so a second pass returns nothing more.
        if (kBoosterChosen[booster].Get() == 1) kBoosterStock[booster].Add(1);
        kBoosterChosen[booster].Set(0);
    }
}

void OpenMenus(const ManagerUIHome& home) {
    home.formMenuLevel->Open();
    home.formMenuHome->Open();
}

}  // namespace

void OnDiableLoad::Open() {
    StartBestTimes();
    ReturnChosenBoosters();
    ControlSkin::ResetOnReloadScene();
    // Also on a cold start: the game may have been closed during a try-out, whose wins pay nothing.
    isTestSkin.Set(0);

    if (ReloadFormScene2.Get() != 1) {
        object.SetActive(true);
        return;
    }
    // Cleared before anything starts, so the next load counts as a cold start unless the flag is
    // set again.
    ReloadFormScene2.Set(0);
    ResetFirst();
}

void OnDiableLoad::ResetFirst() {
    if (LevelName.Get() == 0) {
        controller->luachontenman(1);
    } else if (OpenFormFighterInTutorial.Get() != 0) {
        OpenFormFighterInTutorial.Set(0);
        GetManagerUiHome->formMenuLevel->Open();
        GetManagerUiHome->formFighter->Open();
        GetManagerUiHome->tutorialManagerHome->SetTutorialUpgrade();
    } else {
        TakeNextStep();
    }
    object.Destroy();
}

void OnDiableLoad::TakeNextStep() {
    const int step = Nextlevel.Get();
    // The step was copied first, so the switch still sees it: a stored 2 becomes 0 and yet replays
    // the level. Resetting before the switch also means that a step stored by the calls below is
    // not overwritten.
    if (step > NextStep::kMenus && step <= NextStep::kSecondPaidDaily) Nextlevel.Set(NextStep::kMenus);
    switch (step) {
        case NextStep::kMenus:
            // Going back to the menus also drops the play type of the last session.
            typePlay.Set(PlayType::kCampaign);
            OpenMenus(*GetManagerUiHome);
            break;
        case NextStep::kNextLevel: controller->NextLevel_NewScene(); break;
        case NextStep::kReplay: controller->RePlayNewScene(); break;
        case NextStep::kFirstPaidDaily: GetManagerUiHome->formDailyChallenger->StartPaid1(); break;
        case NextStep::kSecondPaidDaily: GetManagerUiHome->formDailyChallenger->StartPaid2(); break;
        default: break;
    }
}

void FirstScreens::OnEnable() {
    if (LevelName.Get() == 0) {
        Done_GameController::Current->luachontenman(1);
    } else {
        OpenMenus(*ManagerUIHome::current);
    }
}

}  // namespace hf
