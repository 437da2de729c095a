// The pack requests of the service facade.

#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/sound/SoundAndMusicController.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/state/Earn_gift.h"
#include "core/util/Numbers.h"
#include "meta/boxes/FormLuckyBox.h"
#include "meta/packs/UserClass.h"
#include "meta/rewards/FormBuySuccess.h"
#include "meta/rewards/FormEarnGift.h"
#include "meta/shop/FormShopCoin.h"
#include "services/Vek_Interface.h"
#include "services/ads/Vek_Ad.h"
#include "services/packs/Pack.h"

namespace hf {

// The request passes through members rather than arguments: the id is kept in ItemId, and the
// callback reads it from there.
void Vek_Interface::PurchaseItem(int itemId) {
    isOnPurchase = true;
    ManageUIAllScene::current->formShopCoin->OpenLoadIAP(true);
    ItemId = itemId;
    // An id that names no pack leaves idprod as it was.
    if (const Pack* pack = Pack::Find(itemId)) idprod = pack->product;
    PurchaseSuccessCallback();
}

// Only the grant and the closing of the popup depend on the pack that ItemId names. The popup, the
// switch from free to paid user and the refresh of the shop run for an unknown id too.
void Vek_Interface::PurchaseSuccessCallback() {
    const ManageUIAllScene& screens = *ManageUIAllScene::current;
    RestartPurchaseTimer();
    Sounds().PlaySound(Sfx::kPurchase);
    screens.formShopCoin->OpenLoadIAP(false);
    screens.formBuySuccess->Open();
    screens.formBuySuccess->SetText(0);
    kFreeUser.Delete();
    kPaidUser.Set(1);
    Log_nameIAP_and_Price(ItemId);
    screens.formShopCoin->SetupPrice();

    if (const Pack* pack = Pack::Find(ItemId)) {
        // The sale percentage comes from the web host's list, by way of Vek_Pellicor::ReadList.
        GrantPack(*pack, propo_sale);
        // Every purchase reaches removeAds at the end; this flag only brings the call forward,
        // before the popup is dealt with.
        if (pack->endsAdsEarly) removeAds();
        // A Timed popup closes after 2 seconds, a Closed one within this very call, and with
        // another kind it stays open here.
        if (pack->popup == Pack::Popup::Timed) Invoke("Tat", 2.f, [this] { Tat(); });
        if (pack->popup == Pack::Popup::Closed) Tat();
    }

    if (ManagerUIHome::current) ManagerUIHome::current->formLuckyBox->UpdateLuckyBox();
    Log_Buy_IAP_at_Level();
    screens.formShopCoin->UpdateRemoveAdsForever();
    Earn_gift::Up();
    removeAds();
}

void Vek_Interface::PurchaseErrorCallBack() {
    if (!object.IsActiveInHierarchy()) return;
    RestartPurchaseTimer();
    const auto screens = ManageUIAllScene::current;
    if (screens && screens->formShopCoin) screens->formShopCoin->OpenLoadIAP(false);
}

// The old timer must stop first. With purchases at 0 and 8 seconds it would clear isOnPurchase at
// 10, in the middle of the second wait; restarted, the flag falls at 18.
void Vek_Interface::RestartPurchaseTimer() {
    IE_DELAY_PURCHASE.Stop();
    IE_DELAY_PURCHASE = StartRoutine(DelayIsOnPurchase());
}

Routine Vek_Interface::DelayIsOnPurchase() {
    co_await Seconds(10.f);
    isOnPurchase = false;
}

void Vek_Interface::Log_nameIAP_and_Price(int No) {
    // An id outside the IAP table also leaves isBuyIAP untouched.
    if (No < 0 || No >= std::ssize(IAP)) return;
    // A price of 4.99 counts as 5 points, and one that cannot be read as 0.
    Earn_gift::EarnFloat("VipPoint", float(RoundToInt(ParseFloat(IAP[No].PriceUSD).value_or(0.f))));
    ManageUIAllScene::current->formEarnGift->isBuyIAP = true;
}

void Vek_Interface::removeAds() {
    ClassPlayerPreft::removeAdsForever.Set(1);
    Vek_Ad::Current->HideBanner();
    Vek_Ad::Current->DestroyMREC();
}

// The timed call comes 2 seconds late, when the screens may be gone, hence the check.
void Vek_Interface::Tat() {
    if (ManageUIAllScene::current) ManageUIAllScene::current->formBuySuccess->Close();
}

}  // namespace hf
