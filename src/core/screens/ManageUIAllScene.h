#pragma once

#include "core/util/Singleton.h"

namespace hf {

class FormAllBackGound;
class FormBuyGemOrNo;
class FormBuySuccess;
class FormDonate;
class FormEarnGift;
class FormLoadScene;
class FormOffer;
class FormRemoveAdsPopUpBig;
class FormShopCoin;
class FormTitleCoinAndGem;
class ManagePackCountDownTime;
class PanelIntroduceVip;
class PanelLoadingBuyIAP;
class PanelLoadingShowAds;

// The screens that the home and gameplay scenes both hold.
class ManageUIAllScene : public Component {
public:
    static inline Ref<ManageUIAllScene> current;

    Ref<FormBuySuccess> formBuySuccess;
    Ref<FormShopCoin> formShopCoin;
    Ref<FormEarnGift> formEarnGift;
    Ref<FormBuyGemOrNo> formBuyGemOrNo;
    Ref<FormTitleCoinAndGem> formTitleCoinAndGem;
    Ref<FormOffer> formOffer;
    Ref<FormDonate> formDonate;
    Ref<ManagePackCountDownTime> managePackCountDownTime;
    Ref<FormAllBackGound> formAllBackGround;
    Ref<FormLoadScene> formLoadScene;
    Ref<FormRemoveAdsPopUpBig> formRemoveAdsPopUpBig;
    // The covers for the start of an app-open ad, and of any other.
    Ref<PanelLoadingShowAds> panelLoadingShowAoa, panelLoadingShowAds;
    Ref<PanelLoadingBuyIAP> panelLoadingBuyIap;
    Ref<PanelIntroduceVip> panelIntroduceVip;

    void OnCreate() override { RegisterSingle(current, *this); }
};

// The height to which pop-ups move the currency bar's counters.
inline constexpr float kCurrencyBarLowered = -585.f;

// Tests false where the scene has none.
inline Ref<FormTitleCoinAndGem> CurrencyBar() {
    if (!ManageUIAllScene::current) return {};
    return ManageUIAllScene::current->formTitleCoinAndGem;
}

}  // namespace hf
