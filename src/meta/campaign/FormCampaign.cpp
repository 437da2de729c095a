/*
 * Runs the campaign hub, from which the player goes back to the home menus or on to the endless or
 * boss mode. `Close` is the way back and reopens both menus. The two mode buttons use
 * `CloseObjectToShowEndlessOrBoss` instead, and each way out stops the hub's music.
 */
#include "meta/campaign/FormCampaign.h"

#include "core/screens/ManagerUIHome.h"
#include "core/sound/SoundAndMusicController.h"
#include "core/state/ClassPlayerPreft.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/campaign/FormChosenLevel.h"
#include "meta/campaign/ScripUnLockBossAndEndLessMode.h"
#include "meta/home/FormMenuHome.h"
#include "meta/home/FormMenuLevel.h"
#include "meta/modes/FormBoss.h"
#include "meta/modes/FormEndless.h"
#include "services/Vek_Interface.h"
#include "session/Done_GameController.h"
#include "waves/DataEndlessLevel.h"

namespace hf {

void FormCampaign::Open() {
    countStar->text = std::to_string(ClassPlayerPreft::Star_Campaign.Get());
    FormBase::Open();
    // An empty link hides the button.
    btnMoreGame->SetActive(!Vek_Interface::Current->linkApp.empty());
    Vek_Interface::Current->RandomIconMoregame(iconObj);
    ManagerUIHome::current->formChosenLevel->Unlock();
    // Takes off the cover that `ChosenLvByRayCast::ChosenLV` puts over the map when a level is
    // chosen.
    darkChoiceLevel->SetActive(false);
    Sounds().PlayInGameMusic(Music::kCampaignHub);
    ScripUnLockBossAndEndLessMode_->OpenPresenter();
}

void FormCampaign::Close() {
    FormBase::Close();
    ManagerUIHome::current->formMenuLevel->Open();
    ManagerUIHome::current->formMenuHome->Open();
    Sounds().PlaySound(Sfx::kClick);
    Sounds().StopInGameMusic(Music::kCampaignHub);
}

void FormCampaign::PressEndlessBtn() {
    ManagerUIHome::current->formEndless->Open();
    CloseObjectToShowEndlessOrBoss();
    Sounds().PlaySound(Sfx::kClick);
    DataEndlessLevel::Current->XepRanDom();
    controller->MainCamera->SetActive(true);
    particalBtnEndless->SetActive(false);
}

void FormCampaign::PressBossBtn() {
    CloseObjectToShowEndlessOrBoss();
    ManagerUIHome::current->formBoss->Open();
    particalBtnBoss->SetActive(true);
}

void FormCampaign::CloseObjectToShowEndlessOrBoss() {
    // Hides the object directly, because this class's `Close` would also open the home menus.
    object.SetActive(false);
    Sounds().StopInGameMusic(Music::kCampaignHub);
}

void FormCampaign::MoreGame() { Vek_Interface::Current->clickMoreGame(); }

}  // namespace hf
