/*
 * Shows the revive offer and settles it. The buy button works out a price and a purse, charges it
 * and revives; a watched video goes through the controller first. Both ways end in Revive, which
 * closes the screen. The controller's countAmountUseRevival decides the currency and goes into the
 * gem price. If the purse is short, the screen gives way to a buy pop-up and nothing is charged.
 */
#include "session/hud/FormSaveMe.h"

#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIIngame.h"
#include "core/screens/RewardPicture.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/state/Earn_gift.h"
#include "core/state/SessionState.h"
#include "core/util/Numbers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/rewards/FormBuyGemOrNo.h"
#include "meta/rewards/FormTitleCoinAndGem.h"
#include "services/Vek_Interface.h"
#include "session/Done_GameController.h"
#include "session/Rewards.h"
#include "session/hud/UIGameplayManager.h"
#include "session/results/FormAllButon.h"
#include "session/results/FormDefeat.h"

namespace hf {

void FormSaveMe::Open() {
    CurrencyBar()->isOpen = true;
    Tween::Scale(popup->SetScale(0.f), 0.8f, 0.5f).Easing(Ease::OutBack);
    controller->isShowingSaveMe = true;
    FormBase::Open();
    isShowAgain = false;
    CurrencyBar()->SetPosStoreCurrency(kCurrencyBarLowered);
}

void FormSaveMe::Close() {
    CurrencyBar()->isOpen = false;
    CurrencyBar()->ResetPosCurrency();
    controller->isShowingSaveMe = false;
    FormBase::Close();
}

void FormSaveMe::SetGoldHoiSinh(bool isCoin) const {
    anhgemHoiSinh->picture = RewardPicture(isCoin ? "gold" : "gem");
    GoldHoiSinh->text =
        Grouped(isCoin ? RoundToInt(Rewards::ReviveCoins()) : Rewards::ReviveGems(controller->countAmountUseRevival));
}

void FormSaveMe::UpdateCountDownTime(const std::string& text) const { countDownTime->text = text; }

void FormSaveMe::Add_turn_by_2k_gold() {
    const int revives = controller->countAmountUseRevival;
    // Coins pay for the first revive only, and not at all in the daily chosen-fighter mode; from
    // the second on it takes gems. Until kSaveMeTaught exists a coin revive costs 0, which passes
    // the check below even with an empty purse.
    const bool isGem = revives > 0 || Playing(PlayType::kDailyChosenFighter);
    const float price = isGem                    ? float(Rewards::ReviveGems(revives))
                        : kSaveMeTaught.Exists() ? Rewards::ReviveCoins()
                                                 : 0.f;
    const StoredInt purse = isGem ? ClassPlayerPreft::gem : ClassPlayerPreft::gold;
    if (price > float(purse.Get())) {
        controller->OffCountTimeSaveMe();
        ManageUIAllScene::current->formBuyGemOrNo->OpenAndSetName(isGem);
        // The controller still counts the offer as showing.
        FormBase::Close();
        // Stays set until the next Open clears it.
        isShowAgain = true;
        return;
    }

    Vek_Interface::Current->LogEventString(isGem ? "RevivalByGem" : "RevivalByGold");
    // The purse that was checked also names the currency to charge, so the two can't differ.
    Earn_gift::Earn(purse.Name(), -int(price));
    // Counted before the revive, so that the next offer in this session is already priced in gems.
    ++controller->countAmountUseRevival;
    controller->is_check_time = true;
    const ManagerUIIngame& screens = *ManagerUIIngame::current;
    screens.uiGameplayManager->Open();
    screens.Dark_ground_ingame->SetActive(false);
    screens.formAllButon->Close();
    screens.formDefeat->Close();
    Revive();
}

void FormSaveMe::OnClickWatchAds() {
    // Nothing is granted here; the revive itself waits for RewardCallBack.
    Vek_Interface::Current->ShowVideoAd(VideoReward::kRevive, {},
                                        {controller, [this] { controller->OnContinueCountTime(); }});
}

void FormSaveMe::RewardCallBack() {
    controller->WatchAdsToAddturn();
    Revive();
}

// The respawn takes one of the two lives.
void FormSaveMe::Revive() {
    CurrencyBar()->Close();
    controller->AddLife(2);
    controller->ReSpawFighter();
    Close();
}

}  // namespace hf
