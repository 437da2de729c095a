/*
 * Shows the buttons that go with a result and leaves the session when one is pressed. The other
 * opening methods build on OpenInDailyChalenger, which shows just the home button, and take the
 * places of theirs from the result screen.
 */
#include "session/results/FormAllButon.h"

#include "core/screens/ManagerUIIngame.h"
#include "session/Done_GameController.h"
#include "session/results/FormDefeat.h"
#include "session/results/FormWinCampaign.h"

namespace hf {

void FormAllButon::OpenInDailyChalenger() {
    Open();
    HomeBtn->SetActive(true);
}

void FormAllButon::OpenButtonOnVictory() {
    const FormWinCampaign& result = *ManagerUIIngame::current->formWinCampaign;
    OpenInDailyChalenger();
    Replay->SetActive(true).SetPosition(result.GetReplayBtn());
    nextLevelCampaign->SetActive(true).SetPosition(result.GettranNextLevelCampaign());
}

void FormAllButon::OpenButtonOnEndless() {
    const FormWinCampaign& result = *ManagerUIIngame::current->formWinCampaign;
    OpenInDailyChalenger();
    // Replay sits where a victory has its next-level button, and the upgrade button takes the
    // replay place.
    Replay->SetActive(true).SetPosition(result.GettranNextLevelCampaign());
    btnUpgrade->SetActive(true).SetPosition(result.GetReplayBtn());
}

void FormAllButon::OpenButtonOnDefeat() {
    const FormDefeat& result = *ManagerUIIngame::current->formDefeat;
    OpenInDailyChalenger();
    Replay->SetActive(true).SetPosition(result.GetReplayCampaign());
    btnUpgrade->SetActive(true).SetPosition(result.GettranUpgradeCampaign());
}

void FormAllButon::Close() {
    // All four are hidden because the opening methods only turn buttons on; one left over would
    // show up under the next result.
    for (const auto& button : {HomeBtn, Replay, nextLevelCampaign, btnUpgrade}) button->SetActive(false);
    FormBase::Close();
}

void FormAllButon::Home() const { ShowLoading(&Done_GameController::HomeBtn); }
void FormAllButon::RePlay() const { ShowLoading(&Done_GameController::Before_Replay_this_level); }
void FormAllButon::NextLevel() const { ShowLoading(&Done_GameController::Next_Level); }
void FormAllButon::Upgrade() const { ShowLoading(&Done_GameController::OpenFormFighterInTutorial); }

// Every button here leaves through this one path, and so does the pause screen. The controller is
// looked up at the press, and `leave` is run on it from the callback.
void FormAllButon::ShowLoading(void (Done_GameController::*leave)()) {
    const Ref<Done_GameController> session = Done_GameController::Current;
    Done_GameController::ShowInterAds({session, [session, leave] { (*session.*leave)(); }});
}

}  // namespace hf
