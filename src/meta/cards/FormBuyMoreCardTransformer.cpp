/*
 * Shows a pop-up over the fighter screens and sends the player on to the card packs or the daily
 * raid. Both ways close the pop-up, open the target and then close the screens underneath; a raid
 * that is still locked only brings up a notice.
 */
#include "meta/cards/FormBuyMoreCardTransformer.h"

#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/sound/SoundAndMusicController.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/texts/LocalizationManager.h"
#include "meta/cards/FormCardTransform.h"
#include "meta/cards/FormTranformer.h"
#include "meta/fighters/FormFighter.h"
#include "meta/home/FormMenuHome.h"
#include "meta/modes/FormDailyChallenger.h"
#include "meta/modes/FormNotificationForDailyChallenger.h"
#include "meta/packs/FormEarnGiftEachDay.h"
#include "meta/rewards/FormTitleCoinAndGem.h"

namespace hf {
namespace {

// Each of these opens the next as it closes.
void LeaveFighterScreens(const ManagerUIHome& home) {
    // The order matters: closing formTransformer opens formFighter again, so formFighter has to be
    // closed after it.
    home.formTransformer->Close();
    home.formFighter->Close();
    home.formMenuHome->Close();
}

}  // namespace

void FormBuyMoreCardTransformer::Open() {
    FormBase::Open();
    // Close undoes this through ResetPosCurrency, so hiding the pop-up in another way would keep
    // the bar lowered.
    CurrencyBar()->SetPosStoreCurrency(kCurrencyBarLowered);
}

void FormBuyMoreCardTransformer::Close() {
    CurrencyBar()->ResetPosCurrency();
    FormBase::Close();
    Sounds().PlaySound(Sfx::kClick);
}

void FormBuyMoreCardTransformer::ClickCardTransformer() {
    Close();
    ManagerUIHome::current->formCardTransform->Open();
    LeaveFighterScreens(*ManagerUIHome::current);
}

void FormBuyMoreCardTransformer::ClickDailyChallenger() {
    const ManagerUIHome& home = *ManagerUIHome::current;
    // With too few cleared levels this returns before Close, so the pop-up stays open.
    if (ClassPlayerPreft::LevelName.Get() < ClassPlayerPreft::LvShowDailyChallenger.Get()) {
        home.formNotificationForDailyChallenger->SetText(Tr("LockModeRaidBoss"));
        home.formNotificationForDailyChallenger->Open();
        return;
    }
    Close();
    home.formDailyChallenger->Open();
    LeaveFighterScreens(home);
    home.formEarnGiftEachDay->object.SetActive(false);
}

}  // namespace hf
