#pragma once

#include <string>

#include "session/results/ResultScreen.h"

namespace hf {

class Text;

// The victory screen of the campaign and of boss mode, and the result of endless mode.
class FormWinCampaign : public ResultScreen {
public:
    // The title; the score, wave or time, and its label; and the coins won.
    Ref<Text> txtTitle, total_victory, YourScore, txtCoin;
    // The gems of a first win.
    Ref<Object> objFirst;
    Ref<Text> txtFirst;
    // Where the button bar puts its replay and next-level buttons.
    Ref<Object> ReplayBtn, tranNextLevelCampaign;
    // The badge of doubled coins, and the offer to double them for good: at the usual price, and on sale.
    Ref<Object> imgX2, X2foreverNoSaleBtn, X2ForeverSaleBtn;
    Ref<Text> TextTimeLeftSaleX2Coin;
    // The video symbol on the gift panel's button.
    Ref<Object> SymbolAds;

    void Open() override;

    // `Mode` labels the figure as 0 a score, 1 a wave, or 2 a time.
    void Updatetotal_victory(const std::string& value, int Mode) const;
    // Shows the coins, doubled if that has been bought.
    void UpdateTxtCoin(int value) const;
    void SettxtFirst(int gem) const;

    // The reward has been paid: pays it once more if double coins have been bought, and otherwise offers them.
    void X2AllEndGame(int tiencong, int BonusCoin);
    // Double coins have just been bought.
    void X2CoinByVideoAllOption();
    void EndShowX2Coin() const;
    void PurchaseItem(int itemId) const;

    // Shows a video for a prize. `callback` runs if it is not watched to the end.
    void OnClickGetReward(Callback<> callback);
    void OnRewardAdcallback() const;

    Vec2 GetReplayBtn() const { return ReplayBtn->Position(); }
    Vec2 GettranNextLevelCampaign() const { return tranNextLevelCampaign->Position(); }

private:
    // Shows the reward doubled, and pays the double unless it is already paid.
    void X2coinSuccess(int CoinReward, int BonusCoin, bool pays = true);

    // A session's coins are doubled once, and only after they have been paid.
    bool canDouble = false;
};

}  // namespace hf
