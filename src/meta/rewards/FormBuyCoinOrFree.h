#pragma once

#include "meta/rewards/MoneyPrompt.h"

namespace hf {

// Too few coins: offers the shop, or the page of free coins.
class FormBuyCoinOrFree : public MoneyPrompt {
public:
    void Close() override;
    void BuyMore();
};

}  // namespace hf
