#pragma once

#include "core/screens/FormBase.h"

namespace hf {

// STAND-IN
class FormDefeat : public FormBase {
public:
    Ref<Object> TextWordRank;
    Ref<Object> btnWorldRank;

    void SetTxtScoreTitle(bool /*isCampaign*/) {}
    void Updatetotal_defeat(const std::string& /*value*/) {}
};

}  // namespace hf
