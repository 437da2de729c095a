#include "session/results/FormDefeat.h"

#include "core/texts/LocalizationManager.h"
#include "engine/draw/TextLayout.h"
#include "engine/ui/Text.h"

namespace hf {

void FormDefeat::Open() {
    OpenWithRank(false);
    // An offer that has covered a boss-mode defeat opens it again, with the time still on it.
    if (DF_Score_Title->text.empty()) SetTxtScoreTitle(true);
}

// In capitals, as the captions of the victory are.
void FormDefeat::SetTxtScoreTitle(bool isCampaign) const {
    DF_Score_Title->text = ToUpper(Tr(isCampaign ? "Yourscore" : "TimeInGame"));
    DF_Coin_title->text = ToUpper(Tr(isCampaign ? "YourReward" : "CoinBtn"));
}

void FormDefeat::Updatetotal_defeat(const std::string& value) const { total_defeat->text = value; }

}  // namespace hf
