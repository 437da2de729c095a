/*
 * Shows the best endless wave and a row of box rewards, and pays out a reward when it is claimed.
 * The stored record and the stored claims are the state; UpdateHighWave derives each row from
 * them, so Complete changes the claim and then calls it again.
 */
#include "meta/modes/FormEndless.h"

#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/sound/SoundAndMusicController.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/state/Earn_gift.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/campaign/FormCampaign.h"
#include "meta/rewards/FormEarnGift.h"
#include "session/Done_GameController.h"

namespace hf {
namespace {

// Holds one number per reward, where anything but 0 means claimed.
constexpr StoredInts kClaimed{"EarnLuckyBoxEndLess"};

}  // namespace

void FormEndless::Open() {
    FormBase::Open();
    Sounds().PlayInGameMusic(Music::kModeMenus);
    UpdateHighWave();
}

void FormEndless::UpdateHighWave() {
    const int best = ClassPlayerPreft::GetHighScore(ClassPlayerPreft::kEndlessRecord);
    HighWave->text = std::to_string(best);
    for (int reward = 0; reward < std::ssize(newListGroup); ++reward) {
        const EachRewardsHighestWaveEndLess& row = newListGroup[reward];
        // A best wave of 34 gives 34 / 10 = 3, so rewards 0 to 2 are reached; reward 2 is the one
        // for wave 30.
        const bool isReached = reward < best / kWavesEachReward, isClaimed = kClaimed[reward].Get() != 0;
        row.BTN->SetActive(isReached && !isClaimed);
        row.objCheck->SetActive(isReached && isClaimed);
        row.PanelNew->SetActive(isReached);
        row.Green->SetActive(isReached);
        row.arrow->color = isReached ? kWhite : kGrey;
    }
}

void FormEndless::Complete(int a) {
    // An index out of range throws here, before a claim is stored or a box is given.
    const char* box = kRewards.at(a);
    kClaimed[a].Set(1);
    Earn_gift::Earn(box, 1);
    ManageUIAllScene::current->formEarnGift->HieuUngNhanTien({box}, {1});
    Sounds().PlaySound(Sfx::kCoin);
    UpdateHighWave();
}

void FormEndless::PressEndLess() {
    controller->luachontenman(LevelCode::kEndless);
    // Hides the menu without stopping its music, which BackEndless does stop.
    object.SetActive(false);
}

void FormEndless::BackEndless() {
    Sounds().StopInGameMusic(Music::kModeMenus);
    Sounds().PlaySound(Sfx::kClick);
    FormBase::Close();
    ManagerUIHome::current->formCampaign->Open();
}

}  // namespace hf
