/*
 * Swaps the VIP screen with the home menu: opening it closes the menu and then calls
 * `SetVipOnEnable`, and closing it brings the menu back before the form itself closes.
 */
#include "meta/vip/FormVipMenu.h"

#include "core/screens/ManagerUIHome.h"
#include "core/sound/SoundAndMusicController.h"
#include "meta/home/FormMenuHome.h"
#include "meta/rewards/FormTitleCoinAndGem.h"
#include "meta/vip/Control_VipSystem.h"

namespace hf {

void FormVipMenu::Open() {
    FormBase::Open();
    ManagerUIHome::current->formMenuHome->Close();
    ManagerUIHome::current->control_Vipsystem->SetVipOnEnable();
}

void FormVipMenu::Close() {
    ManagerUIHome::current->formMenuHome->Open();
    Sounds().PlaySound(Sfx::kClick);
    FormBase::Close();
}

void FormVipMenu::OpenShopIAP(int noOfShop) { OpenShopTab(noOfShop); }

}  // namespace hf
