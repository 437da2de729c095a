/*
 * Opens the page of free rewards over the home menu and keeps its timers running only while it is
 * open. Open and Close mirror each other: the menu, the revive countdown, the two timer flags and
 * the currency bar's isOpen mark are set by one and undone by the other. The home screen has to
 * exist for both.
 */
#include "meta/shop/FormFree.h"

#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/sound/SoundAndMusicController.h"
#include "engine/ui/Text.h"
#include "meta/fighters/FormFighter.h"
#include "meta/home/FormMenuHome.h"
#include "meta/packs/ManagePackCountDownTime.h"
#include "meta/rewards/FormBuyCoinOrFree.h"
#include "meta/rewards/FormTitleCoinAndGem.h"
#include "services/promotion/FB_Controller.h"
#include "services/remote/RemoteSetting.h"
#include "session/Done_GameController.h"

namespace hf {

void FormFree::Open() {
    const RemoteSetting& remote = *RemoteSetting::current;
    txtShowCoinFree->text = "+" + std::to_string(remote.NumberReward_ReceivedCoins_FreeShop);
    txtShowGemFree->text = "+" + std::to_string(remote.NumberReward_ReceivedGems_FreeShop);
    FormBase::Open();
    Enable();
    Timers().isSettimeFreeBtnFree = Timers().isSettimeGemFree = true;
    Sounds().PlaySound(Sfx::kClick);
    FormBuyCoinOrFree& prompt = *ManagerUIHome::current->formBuyCoinOrFree;
    if (prompt.IsShown()) prompt.Close();
    // While this is set, the shop reopens the bar as it closes, so the totals stay visible on this
    // page.
    CurrencyBar()->isOpen = true;
}

void FormFree::Close() {
    FormBase::Close();
    Disable();
    Timers().isSettimeFreeBtnFree = Timers().isSettimeGemFree = false;
    CurrencyBar()->isOpen = false;
}

void FormFree::Enable() {
    controller->countingTimeLost = false;
    ManagerUIHome::current->formMenuHome->object.SetActive(false);
}

void FormFree::Disable() {
    if (controller->isShowingSaveMe) controller->CountTimeLost2();
    const ManagerUIHome& home = *ManagerUIHome::current;
    // The fighter screen also covers the menu, so the menu comes back only if that screen isn't
    // shown.
    home.formMenuHome->object.SetActive(!home.formFighter->IsShown());
}

void FormFree::DienDanChemGio() { social->DienDanChemGio(); }

}  // namespace hf
