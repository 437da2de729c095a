/*
 * Ties the revive countdown to a prompt: opening stops it, and Disable restarts it only while the
 * revive offer is showing.
 */
#include "meta/rewards/MoneyPrompt.h"

#include "core/screens/ManageUIAllScene.h"
#include "meta/rewards/FormTitleCoinAndGem.h"
#include "session/Done_GameController.h"

namespace hf {

void MoneyPrompt::Open() {
    FormBase::Open();
    CurrencyBar()->SetPosStoreCurrency(kCurrencyBarLowered);
    Enable();
}

void MoneyPrompt::Enable() const { controller->countingTimeLost = false; }

void MoneyPrompt::Disable() const {
    if (controller->isShowingSaveMe) controller->CountTimeLost2();
}

}  // namespace hf
