#pragma once

#include "core/screens/FormBase.h"

namespace hf {

class Button;
class Text;

// The screen of the 30-day pack: its offer or, once it is owned, today's gift.
class FormEarnGiftEachDay : public FormBase {
public:
    Ref<Object> objBuy, objTake;
    Ref<Text> txtDay;
    Ref<Button> btnClaim;
    Ref<Object> btnClaimed;

    void OnEnable() override;
    void Close() override;

    // Opens in place of the home menu while the pack is on offer or today's gift is waiting.
    void AutoOpenFromFormMenuHome();
    // Shows the offer or today's claim. True if there is a gift to claim.
    bool ShowState();
    void PurchaseItem(int itemId);
};

}  // namespace hf
