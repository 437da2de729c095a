#pragma once

#include "core/screens/FormBase.h"
#include "services/Gifts.h"

namespace hf {

class Text;

// The screen of the weekly VIP pack. Its benefits, once granted, never end.
class FormSubscription : public FormBase {
public:
    static constexpr int kPack = 67;
    static std::vector<Gift> FirstGifts() { return {{"gold", 2000}, {"gem", 10}, {"Present2", 1}, {"Present1", 1}}; }

    Ref<Object> objLimitedTime;
    // The marks beside the benefits, shown to a subscriber.
    std::vector<Ref<Object>> lstTick;
    Ref<Text> txtOfferLine;
    Ref<Object> btnSub;

    void Open() override;
    // Opens the screen in place of the home menu.
    void Init();
    // Goes back to the home menu and, after a purchase, on to the daily free gift.
    void Close() override;
    // Makes the offer visible, here and on the home menu.
    void CheckSub();
    // Switches the lasting benefits on.
    void MaintainBenefits();
    // Grants the benefits and the first gifts.
    void BeginEarnSubVip();
    // Told when the daily VIP gift is claimed; the subscription adds nothing to it.
    void EarnVipEachDay() {}

    void _SubClick();
    void _TermsOfServiceClick();
    void _PrivacyPolicyClick();

private:
    void ShowState();

    // The pack was granted since the screen last closed.
    bool isBuy = false;
};

}  // namespace hf
