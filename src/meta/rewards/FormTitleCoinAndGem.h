#pragma once

#include "core/screens/FormBase.h"

namespace hf {

class Text;

// The currency bar: the totals of coins and gems. Moves don't nest: the first reset brings it back.
class FormTitleCoinAndGem : public FormBase {
public:
    Ref<Text> coin, gem;
    // The two counters, their icons, and their plus buttons.
    Ref<Object> recCoin, recGem, imgCoin, imgGem, imgPlusCoin, imgPlusGem;
    // The counters' usual height, from the top of the screen.
    float posDefault = -44.f;
    // A pop-up has moved the counters.
    bool isSetPosCurrency = false;
    // A screen that wants the bar is open, so the shop opens it again when it closes.
    bool isOpen = false;

    void Open() override;
    void UpdateGold() const;
    // Moves the counters to a height from the middle of the screen, where pop-ups are laid out.
    void SetPosStoreCurrency(float posY);
    void ResetPosCurrency();
    void SetActiveImgCurrency(bool isOn) const;
    // A plus button: opens that tab of the shop.
    void ClickCurrency(int index) const;

private:
    void Place(Vec2 anchor, float posY, bool moved);
};

// Opens the shop on a tab.
void OpenShopTab(int tab);

}  // namespace hf
