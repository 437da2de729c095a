#pragma once

#include "core/screens/FormBase.h"

namespace hf {

class Text;

// STAND-IN
class FormMenuHome : public FormBase {
public:
    void AutoSelect() {}
    void ShowBtnDonate_Menu() {}
    Ref<Object> btnSubScription, SALE, BtnAllOfferHome, BTN_Sale_Fighter;
    std::vector<Ref<Object>> iconSale;
    Ref<Text> percent, TimeLeftSale;
};

}  // namespace hf
