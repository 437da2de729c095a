/*
 * Fills the victory screen, and settles the doubling of its coins and the prize for a video.
 * X2AllEndGame has to come after the reward has been paid: it opens the one chance to double,
 * which X2coinSuccess uses up either at once, when double coins are already owned, or later, when
 * they are bought. UpdateTxtCoin only shows a sum, while X2coinSuccess and OnRewardAdcallback can
 * also pay one through Earn_gift.
 */
#include "session/results/FormWinCampaign.h"

#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIIngame.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/state/Earn_gift.h"
#include "core/state/SessionState.h"
#include "core/texts/LocalizationManager.h"
#include "core/util/Numbers.h"
#include "engine/base/Random.h"
#include "engine/draw/TextLayout.h"
#include "engine/ui/Text.h"
#include "meta/packs/ManagePackCountDownTime.h"
#include "meta/rewards/FormEarnGift.h"
#include "meta/shop/FormShopCoin.h"
#include "services/Vek_Interface.h"
#include "session/Done_GameController.h"

namespace hf {
namespace {

// A first clear may give one of the first five boosters or a gem, at a tenth each. All else is coins.
std::pair<std::string, int> DrawVideoPrize(bool isFirstClear, int reward) {
    // On a first clear a roll of 57 gives tenth 5, the second booster, and 93 gives the gem; 0 to
    // 39 fall through to coins. On later clears tenth stays 0, so the prize is coins.
    const int tenth = isFirstClear ? Random::Range(0, 100) / 10 : 0;
    if (tenth == 9) return {"gem", 1};
    if (tenth >= 4) return {ClassPlayerPreft::kBoosterStock[tenth - 4].Name(), 1};
    // A reward of 1000 gives about 700 to 1200 coins. A reward of 0, or one so small that the cast
    // cuts it to 0, is replaced by a draw between 100 and 300.
    const int coins = int(Random::Range(0.7f, 1.2f) * float(reward));
    return {"gold", coins > 0 ? coins : Random::Range(100, 300)};
}

}  // namespace

void FormWinCampaign::Open() {
    OpenWithRank(true);
    txtTitle->text = ToUpper(Tr(Playing(PlayType::kEndless) ? "Result" : "Victory"));
}

void FormWinCampaign::Updatetotal_victory(const std::string& value, int Mode) const {
    constexpr const char* kLabels[] = {"Yourscore", "Wave", "TimeInGame"};
    total_victory->text = value;
    // In capitals, as the caption of the reward is.
    if (Mode >= 0 && Mode < std::ssize(kLabels)) YourScore->text = ToUpper(Tr(kLabels[Mode]));
}

void FormWinCampaign::UpdateTxtCoin(int value) const {
    txtCoin->text = Grouped(value + FormShopCoin::DoubleOwed(value));
}

void FormWinCampaign::SettxtFirst(int gem) const {
    txtFirst->text = std::to_string(gem);
    objFirst->SetActive(true);
}

void FormWinCampaign::X2AllEndGame(int tiencong, int BonusCoin) {
    ManagePackCountDownTime& timers = *ManageUIAllScene::current->managePackCountDownTime;
    // Has to be set before X2coinSuccess is called below, which does nothing without it.
    canDouble = true;
    if (FormShopCoin::kDoubleCoins.Exists()) {
        // The session paid the double with the victory.
        X2coinSuccess(tiencong, BonusCoin, false);
    } else {
        (timers.isSaleX2 ? X2ForeverSaleBtn : X2foreverNoSaleBtn)->SetActive(true);
    }
    ManagerUIIngame::current->mashShadowInGame->SetActive(false);
    timers.isSetTimeLeftSaleX2Coin = true;
}

void FormWinCampaign::X2coinSuccess(int CoinReward, int BonusCoin, bool pays) {
    // Taking the flag away here lets one session double its coins once: a second call neither
    // changes the text nor pays. With 300 coins and a bonus of 50, the text becomes 700 and a
    // paying call adds the missing 350.
    if (!std::exchange(canDouble, false)) return;
    txtCoin->text = Grouped(2 * (CoinReward + BonusCoin));
    if (pays) Earn_gift::Earn("gold", CoinReward + BonusCoin);
    X2foreverNoSaleBtn->SetActive(false);
    X2ForeverSaleBtn->SetActive(false);
    Tween::Scale(imgX2->SetActive(true).SetScale(5.f), 1.f, 0.2f);
}

void FormWinCampaign::X2CoinByVideoAllOption() {
    X2coinSuccess(controller->GetCoinAddOnVictory(), controller->BonusCoin);
}

void FormWinCampaign::EndShowX2Coin() const {
    // The offers go, but canDouble stays as it is, so a purchase that completes afterwards still
    // doubles the coins.
    X2foreverNoSaleBtn->SetActive(false);
    X2ForeverSaleBtn->SetActive(false);
    ManageUIAllScene::current->managePackCountDownTime->isSetTimeLeftSaleX2Coin = false;
}

void FormWinCampaign::PurchaseItem(int itemId) const { Vek_Interface::Current->PurchaseItem(itemId); }

void FormWinCampaign::OnClickGetReward(Callback<> callback) {
    Vek_Interface::Current->ShowVideoAd(VideoReward::kVictory, {this, [this] { OnRewardAdcallback(); }},
                                        std::move(callback));
}

void FormWinCampaign::OnRewardAdcallback() const {
    const auto [kind, amount] =
        DrawVideoPrize(controller->GetIsCheckNewLevelToAddCoin(), controller->GetCoinAddOnVictory());
    Earn_gift::Earn(kind, amount);
    ManageUIAllScene::current->formEarnGift->HieuUngNhanTien({kind}, {amount});
}

}  // namespace hf
