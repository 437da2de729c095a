#pragma once

#include <string>

#include "core/screens/FormBase.h"

namespace hf {

class Image;
class Text;

// Offers a revive for coins, gems or a video. The countdown, and whether there is an offer at all, are the
// controller's.
class FormSaveMe : public FormBase {
public:
    // The price, and its currency's picture.
    Ref<Text> GoldHoiSinh;
    Ref<Image> anhgemHoiSinh;
    Ref<Text> countDownTime;
    // The video button.
    Ref<Object> QuangCaoHoiSinh;
    // The panel that springs open, and where its buy button comes to rest.
    Ref<Object> popup, tranBtnBuy;
    // A buy pop-up has taken its place, and will open it again.
    bool isShowAgain = false;

    void Open() override;
    void Close() override;

    // Shows the price in coins or in gems.
    void SetGoldHoiSinh(bool isCoin) const;
    void UpdateCountDownTime(const std::string& text) const;

    // The buy button. With too little money it leads to the buy pop-up.
    void Add_turn_by_2k_gold();
    void OnClickWatchAds();
    // The video has been watched.
    void RewardCallBack();

private:
    void Revive();
};

}  // namespace hf
