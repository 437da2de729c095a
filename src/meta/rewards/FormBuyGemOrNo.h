#pragma once

#include "meta/rewards/MoneyPrompt.h"

namespace hf {

class Text;

// Too few gems, or coins: offers the shop.
class FormBuyGemOrNo : public MoneyPrompt {
public:
    // The button's caption, the currency's picture, and the description.
    Ref<Text> txtButton;
    Ref<Image> imgButon;
    Ref<Text> txtDix;

    void OpenAndSetName(bool aboutGems);
    // Brings the revive offer back, if the prompt took its place.
    void Close() override;
    void OpenShopIAP();

private:
    bool isGem = false;
};

}  // namespace hf
