#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormMiniShop : public FormBase {
public:
    void SetCampaign() {}
    void SetEndLess() {}
    void DifficultySetting(int /*difficulty*/) {}
    void NotUseGift() {}

    bool isActiveMiniShop = false;
};

}  // namespace hf
