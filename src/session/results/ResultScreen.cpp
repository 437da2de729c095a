/*
 * Lowers the currency bar and submits the score when a result opens, and puts the bar back on
 * closing. Derived screens call OpenWithRank from their own Open.
 */
#include "session/results/ResultScreen.h"

#include "core/screens/ManageUIAllScene.h"
#include "meta/rewards/FormTitleCoinAndGem.h"
#include "services/Vek_Interface.h"

namespace hf {

void ResultScreen::OpenWithRank(bool isVictory) {
    FormBase::Open();
    CurrencyBar()->SetPosStoreCurrency(kCurrencyBarLowered);
    Vek_Interface& services = *Vek_Interface::Current;
    services.InstantAllAchimentGoogle(isVictory);
    services.panel = "rank";
    services.SubmitScore();
}

void ResultScreen::Close() {
    FormBase::Close();
    CurrencyBar()->ResetPosCurrency();
}

}  // namespace hf
