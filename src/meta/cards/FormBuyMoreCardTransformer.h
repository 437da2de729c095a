#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// Says that there are too few cards, and leads to where more can be had.
class FormBuyMoreCardTransformer : public FormBase {
public:
    void Open() override;
    void Close() override;

    // To the card packs.
    void ClickCardTransformer();
    // To the daily raid, once that is open.
    void ClickDailyChallenger();
};

}  // namespace hf
