/*
 * Carries out the buttons of four tutorials by passing each press on to the real action. The
 * next-level, replay and revive ones also store that they have been taught. The first two of these
 * do so inside the callback that they give to ShowInterAds, together with the action itself.
 */
#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIIngame.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/state/SessionState.h"
#include "core/util/ActionHelper.h"
#include "meta/rewards/FormTitleCoinAndGem.h"
#include "meta/tutorials/TutorialNextLevel.h"
#include "meta/tutorials/TutorialReplay.h"
#include "meta/tutorials/TutorialSaveMe.h"
#include "meta/tutorials/TutorialUpgrade.h"
#include "session/Done_GameController.h"
#include "session/hud/FormSaveMe.h"
#include "session/results/FormAllButon.h"

namespace hf {

void TutorialNextLevel::Open() {
    FormBase::Open();
    CurrencyBar()->Close();
}

void TutorialNextLevel::NextLevel() {
    Done_GameController::ShowInterAds({this, [this] { Next(); }});
    Close();
}

void TutorialNextLevel::Next() const {
    controller->Next_Level();
    ManagerUIIngame::current->Dark_ground_ingame->SetActive(false);
    ClassPlayerPreft::TutorialNextLevel.Set(1);
}

void TutorialReplay::Replay_() {
    const auto replay = [this] {
        controller->Before_Replay_this_level();
        ClassPlayerPreft::TutorialReplay.Set(1);
    };
    Done_GameController::ShowInterAds({this, replay});
    Close();
}

void TutorialSaveMe::Open() {
    FormBase::Open();
    // Hidden at each opening, since an earlier one leaves it shown. It comes up half a second
    // later.
    SaveMeTutorial->SetActive(false);
    StartRoutine(ActionHelper::StartAction([this] { SaveMeTutorial->SetActive(true); }, 0.5f));
}

void TutorialSaveMe::ReSpawByTutorial() {
    // In this order: the revive is free while the key is absent.
    ManagerUIIngame::current->formSaveMe->Add_turn_by_2k_gold();
    kSaveMeTaught.Set(1);
    Close();
}

void TutorialUpgrade::BeginTutorialUpgrade() {
    Open();
    CurrencyBar()->Close();
    // Stays set across the change to the home scene, until TutorialManagerHome::SetTutorialUpgrade
    // clears it.
    controller->isTutorial = true;
}

// The function is handed over, not called here, so that the loading screen decides when the
// fighter screen opens.
void TutorialUpgrade::Upgrade() const { FormAllButon::ShowLoading(&Done_GameController::OpenFormFighterInTutorial); }

}  // namespace hf
