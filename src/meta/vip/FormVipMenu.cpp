#include "meta/vip/FormVipMenu.h"

#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/sound/SoundAndMusicController.h"
#include "meta/home/FormMenuHome.h"
#include "meta/shop/FormShopCoin.h"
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

void FormVipMenu::OpenShopIAP(int noOfShop) {
    FormShopCoin& shop = *ManageUIAllScene::current->formShopCoin;
    shop.Open();
    shop.Press_three_btn(noOfShop);
}

}  // namespace hf
