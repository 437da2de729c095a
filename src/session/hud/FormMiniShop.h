#pragma once

#include <array>
#include <vector>

#include "core/screens/FormBase.h"
#include "engine/base/Color.h"

namespace hf {

class Image;
class Text;

// The screen between choosing a level and playing it: the difficulty, and the boosters to take along. Boosters are
// numbered by `BoosterType`.
class FormMiniShop : public FormBase {
public:
    Ref<Text> txtLevel, txtRewards, countStar;
    // The start button, and the notice that takes its place at a locked difficulty.
    Ref<Object> StartMiniShop, LockModeMiniShop;
    Ref<Text> lockText;

    // By difficulty: its button, its star, the star's colour until it is won, and its line of needed stars.
    Ref<Object> groupDificulty, imgSelect;
    std::array<Ref<Object>, 3> arrBtnChooseDifficul;
    std::array<Ref<Image>, 3> StarOnBtn;
    std::array<Color, 3> colorStar;
    std::array<Ref<Text>, 3> arrTxtRequip;
    // By level index: the campaign stars that open hard, and hell.
    std::vector<int> arrStarRequestHard, arrStarRequestHell;

    // By booster: its price, its stock, its button, and the mark that replaces the button while it is taken.
    std::vector<int> prices;
    std::array<Ref<Text>, kBoosterCount> arrAmountGift;
    std::array<Ref<Object>, kBoosterCount> arrItem, arrCheckItem;
    // The panel of the fighter boosters, and the button that opens it.
    Ref<Object> panel_buy_plane, btnChosenBoosterFighter;
    // The panel that sells a booster that is out of stock, its pictures by booster, and its price.
    Ref<Object> PanelBuyMiniShop, objTypeItem;
    Ref<Text> giaItemText;

    bool isActiveMiniShop = false;

    // Opens for the chosen level half a second later, or for endless mode at once.
    void SetCampaign();
    void SetEndLess();
    void Open() override;
    void Close() override;
    void Back();
    void StartPlay();
    // Frees the level choice, and goes back to the menu that made it. Taken boosters stay taken.
    void NotUseGift() const;

    // Selects a difficulty, or says why it is locked.
    void DifficultySetting(int a) const;

    // Takes a booster from the stock, or offers to sell one.
    void Kiemtraquadangco2(int a);
    // Puts a taken booster back. `ClickCum` does so for a fighter, and opens the choice again.
    void DonUsesItem2(int a) const;
    void ClickCum(int a) const;
    void ChosenBoosterFighter() const;
    void BackUseFighter() const;
    // The buy panel's yes and no.
    void ResetPanelBuyMiniYes();
    void ResetPanelBuyMini() const;

private:
    // Selects the highest difficulty that is open.
    void AutoChoise();
    int StarsNeeded(int difficulty) const;
    const char* LockReason(int difficulty) const;
    void UpdateGift() const;
    void SetTaken(int booster, bool taken) const;
    // Takes the booster `indexGift`; `YesOrNo2` buys it first.
    void TruQua() const;
    void YesOrNo2() const;

    int indexGift = 0;
    // The highest difficulty that is open for the level.
    int DontBeChoise = 0;
    // What the screen was opened for. Another mode's menu can be opened in the moment before the screen comes up.
    int playType = PlayType::kCampaign;
};

}  // namespace hf
