/*
 * Shows a short warning that closes after two seconds or earlier on request. Open lowers the
 * currency bar and Close restores it, with the timer keeping the two paired.
 */
#include "meta/modes/FormNotificationForDailyChallenger.h"

#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/sound/SoundAndMusicController.h"
#include "core/util/ActionHelper.h"
#include "engine/ui/Text.h"
#include "meta/cards/FormBuyMoreCardTransformer.h"
#include "meta/rewards/FormTitleCoinAndGem.h"

namespace hf {

void FormNotificationForDailyChallenger::SetText(const std::string& info) { txtNotification->text = info; }

void FormNotificationForDailyChallenger::Open() {
    FormBase::Open();
    CurrencyBar()->SetPosStoreCurrency(kCurrencyBarLowered);
    Sounds().PlaySound(Sfx::kWarning);
    // A notice opened again while showing gets its full two seconds, not the rest of the earlier
    // wait.
    timer.Stop();
    timer = StartRoutine(ActionHelper::StartAction([this] { Close(); }, 2.f));
}

void FormNotificationForDailyChallenger::Close() {
    // After an early close, the old timer would otherwise close a notice opened later.
    timer.Stop();
    // The card pop-up below has moved the bar too, and puts it back itself.
    if (!ManagerUIHome::current->formBuyMoreCardTransformer->IsShown()) CurrencyBar()->ResetPosCurrency();
    FormBase::Close();
}

}  // namespace hf
