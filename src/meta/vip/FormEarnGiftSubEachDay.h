#pragma once

#include "core/screens/FormBase.h"
#include "services/Gifts.h"

namespace hf {

// The daily gift of the weekly VIP subscription, paid once for each date.
class FormEarnGiftSubEachDay : public FormBase {
public:
    // As they are shown. The last is not a counter's name: VIP points are a float.
    static std::vector<Gift> Gifts() {
        return {{"gold", 1500}, {"gem", 30}, {"CountSuperRareBox", 1}, {"vipPoint", 1}};
    }

    // Opens for a subscriber who has not had today's gift.
    void OfferIfDue();
    void EarnGift();
};

}  // namespace hf
