/*
 * Plays the reward reveal from filled slots to the flight of their pictures. HieuUngNhanTien opens
 * the screen and hands the pictures to the effect, ClickOK starts the flight, and the effect's
 * landed signal runs End, which closes the screen and settles the currency bar. The OK button
 * doubles as state: while it is active a reveal is waiting for the player, and the delayed hiding
 * of the slots goes by that.
 */
#include "meta/rewards/FormEarnGift.h"

#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/screens/ManagerUIIngame.h"
#include "core/screens/Panels.h"
#include "core/screens/RewardPicture.h"
#include "core/screens/Shown.h"
#include "core/texts/LocalizationManager.h"
#include "core/util/ActionHelper.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/calendar/FormDailyGift.h"
#include "meta/rewards/EffectEarnGiftStep2.h"
#include "meta/rewards/FormBuySuccess.h"
#include "meta/rewards/FormTitleCoinAndGem.h"
#include "meta/shop/FormDonate.h"
#include "meta/shop/FormRemoveAdsPopUpBig.h"
#include "meta/shop/FormShopCoin.h"
#include "meta/vip/Control_VipSystem.h"
#include "meta/vip/VipStatic.h"
#include "session/results/FormWinDailyChallenger.h"
#include "session/results/PanelGiftEndGame.h"

namespace hf {

void FormEarnGift::OnCreate() {
    FormBase::OnCreate();
    effectEarnGiftStep2->landed.Connect(this, [this] { End(); });
}

void FormEarnGift::Open() {
    FormBase::Open();
    CurrencyBar()->SetPosStoreCurrency(kCurrencyBarLowered);
}

void FormEarnGift::HieuUngNhanTien(const std::vector<std::string>& arrTypeGift, const std::vector<int>& arrAmount) {
    // Checked before anything opens, so a bad count throws with the screen untouched.
    if (arrTypeGift.empty() || arrTypeGift.size() > slots.size())
        throw std::invalid_argument("a reveal shows one to six rewards");
    Open();
    std::vector<Picture> pictures;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Slots past the last reward are switched off, which clears the leftovers of a longer
        // reveal. Three rewards light slots 0 to 2 and collect three pictures, so the second row
        // goes on below, as 3 > 2; with two it stays off.
        if (!slots[i].root->SetActive(i < arrTypeGift.size()).IsActive()) continue;
        slots[i].picture->picture = pictures.emplace_back(RewardPicture(arrTypeGift[i]));
        // There must be an amount for each type: at() throws when the second list is shorter.
        slots[i].amount->text = arrAmount.at(i) == 0 ? Tr("Unlock") : std::to_string(arrAmount[i]);
    }
    GroupImage1->SetActive(pictures.size() > 2);
    effectEarnGiftStep2->Set(pictures);
    CumAnhHieuUng->SetActive(true);
    ButTonOk->SetActive(true);
}

void FormEarnGift::ClickOK() {
    if (const auto screens = ManagerUIIngame::current; screens && screens->PanelGiftEndGame_->IsShown()) {
        screens->PanelGiftEndGame_->Hide();
    }
    // Goes off before TatAnh, whose delayed check reads it.
    ButTonOk->SetActive(false);
    effectEarnGiftStep2->Run();
    ManageUIAllScene::current->formBuySuccess->Close();
    TatAnh();
    MagicChargeOrbs->SetActive(true);
}

void FormEarnGift::TatAnh() {
    // Set a little longer than the 0.2 s flight. If a new reveal has turned the OK button on again
    // by then, the slots stay visible.
    Invoke("TruocTatAnh", 0.22f, [this] { CumAnhHieuUng->SetActive(ButTonOk->IsActive()); });
    for (const Slot& slot : slots) {
        Object& picture = slot.picture->object;
        // Each picture goes back to the place it had when its flight was set up, so the next
        // reveal finds the slots in their usual layout.
        Tween::Move(picture, effectEarnGiftStep2->GetFirstPosition(), 0.2f)
            .RealTime()
            .OnComplete(picture, [&picture, home = picture.LocalPosition()] { picture.SetLocalPosition(home); });
    }
    if (const auto home = ManagerUIHome::current; home && home->formDailyGift->IsShown()) {
        StartRoutine(ActionHelper::StartAction([home] { home->formDailyGift->Close(); }, 0.5f));
    }
}

void FormEarnGift::End() {
    Close();
    MagicChargeOrbs->SetActive(false);

    // In play, a result screen below keeps the bar where it put it.
    const ManageUIAllScene& shared = *ManageUIAllScene::current;
    const auto play = ManagerUIIngame::current;
    // That pop-up is destroyed once the ads are removed.
    const bool offersNoAds = shared.formRemoveAdsPopUpBig && shared.formRemoveAdsPopUpBig->isOpened;
    if (play && offersNoAds) ActionHelper::DestroyMrec();
    // With no session the first test already holds, so play is not read while null.
    if (!play || shared.formDonate->isOpened || offersNoAds || shared.formShopCoin->isOpened ||
        play->formWinChallenger->isOpened) {
        CurrencyBar()->ResetPosCurrency();
    }
    // Reading the flag also clears it, so a later reveal that isn't of a pack won't introduce VIP.
    if (std::exchange(isBuyIAP, false)) IntroduceVip();
}

void FormEarnGift::IntroduceVip() {
    if (ManageUIAllScene::current->panelIntroduceVip->object.SetActive(VipStatic::IsIntroduce()).IsActive()) {
        ActionHelper::DestroyMrec();
        CurrencyBar()->ResetPosCurrency();
    }
    if (const auto home = ManagerUIHome::current)
        SetShown(home->control_Vipsystem->NoteVip, VipStatic::IntroduceVipNoteStart());
}

}  // namespace hf
