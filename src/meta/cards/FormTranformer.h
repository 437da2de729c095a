#pragma once

#include "meta/fighters/FighterPager.h"
#include "meta/fighters/UpgradePanel.h"

namespace hf {

struct InfoFighter;

// The transformer screen: cards unlock a fighter's robot form, and then raise its level.
class FormTranformer : public FighterPager {
public:
    // The panel of an unlocked transformer, and that of a locked one.
    Ref<Object> streng, buy_plane;
    // The cards that unlock it.
    Ref<Image> imgCardToBuy;
    Ref<Text> txtAmountCardToBuy;
    // The cards held.
    Ref<Image> imgAddCard;
    Ref<Text> txtUpdateCard;
    // The damage that it adds in all, and with each level.
    Ref<Text> dameAllBuyTransform, dameEachUpgrade;

    // The level, as pips and as a figure.
    std::vector<UpgradePanel::Pip> objPower;
    Ref<Text> power;
    // The level button with its card, and what takes its place at the top level.
    Ref<Object> upgrade_pow, maxbtn_pow;
    Ref<Image> imgPower;

    void Open() override;
    // Back to the fighter shop.
    void Close() override;
    void OpenPlayer() override;

    // Unlocks the shown transformer, with cards.
    void BuyByGold();
    // One level for one card.
    void Upgrade_power();
    // Shows the cards held, and what the transformer is worth.
    void UpdateCard() const;

private:
    const InfoFighter& Shown() const;
    void Show_strength() const;
};

}  // namespace hf
