#pragma once

#include "core/screens/FormBase.h"

namespace hf {

class Text;

// Offers the end of the ads, in place of a result screen.
class FormRemoveAdsPopUpBig : public FormBase {
public:
    static constexpr int kPack = 1;

    // What the pack brings.
    Ref<Text> InfoAds2;

    void IntroduceRemoveAds();
    void PurchaseItem(int itemId);
    void Close() override;
};

}  // namespace hf
