#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormRemoveAdsPopUpBig : public FormBase {
public:
    void IntroduceRemoveAds() {}
};

}  // namespace hf
