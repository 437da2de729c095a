#pragma once

#include "core/screens/FormBase.h"
#include "engine/draw/Picture.h"
#include "meta/cards/CardPacks.h"

namespace hf {

class Text;

// The screen that sells packs of transformer cards.
class FormCardTransform : public FormBase {
public:
    static constexpr int kNoBonus = 10;

    // The way to the next bonus card.
    Ref<Image> ImgProgress;
    Ref<Text> txtProgress;
    // The two buttons' faces, green while packs are left today, and how many those are.
    Ref<Image> imgBtnOpenByGem, imgOpenByIAP;
    Picture sprGreen, sprGray;
    Ref<Text> txtUpdateCardOpenByGem, txtUpdateCardOpenByIAP;

    // The fighters of the last card drawn, and of the last bonus card.
    int idCard = 0, IDBonus = kNoBonus;

    void Open() override;
    void Close() override;

    void OpenByGem();
    // Asks the shop for a pack.
    void BuyIapOpenCard();
    // Opens the pack that the shop has granted.
    void PurchaseCallBack();

private:
    void OpenGift(const CardPacks::Odds& odds);
    void UpdateCountTimeOpenEachDay() const;
    void ShowBonusProgress() const;
};

}  // namespace hf
