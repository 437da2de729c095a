#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// The frame of the VIP screen, which takes the place of the home menu.
class FormVipMenu : public FormBase {
public:
    void Open() override;
    void Close() override;
    // Opens the shop on one of its tabs.
    void OpenShopIAP(int noOfShop);
};

}  // namespace hf
