#pragma once

#include <string>

#include "session/results/ResultScreen.h"

namespace hf {

class Text;

// The defeat screen.
class FormDefeat : public ResultScreen {
public:
    // The score or the time, its label, and the label of the reward.
    Ref<Text> total_defeat, DF_Score_Title, DF_Coin_title;
    // Where the button bar puts its replay and upgrade buttons.
    Ref<Object> ReplayCampaign, tranUpgradeCampaign;

    void Open() override;
    // Labels the figure as a score, or as a time.
    void SetTxtScoreTitle(bool isCampaign) const;
    void Updatetotal_defeat(const std::string& value) const;

    Vec2 GetReplayCampaign() const { return ReplayCampaign->Position(); }
    Vec2 GettranUpgradeCampaign() const { return tranUpgradeCampaign->Position(); }
};

}  // namespace hf
