/*
 * Shows a warning text with the currency bar lowered, and undoes this on closing. Close also
 * clears the dark background of the boss form, so the home screen has to exist at that point.
 */
#include "meta/rewards/FormLock.h"

#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/screens/Shown.h"
#include "core/sound/SoundAndMusicController.h"
#include "engine/ui/Text.h"
#include "meta/modes/FormBoss.h"
#include "meta/rewards/FormTitleCoinAndGem.h"

namespace hf {

void FormLock::OpenAndSetText(const std::string& str) {
    Open();
    CurrencyBar()->SetPosStoreCurrency(kCurrencyBarLowered);
    lock_text->text = str;
    Sounds().PlaySound(Sfx::kWarning);
}

void FormLock::Close() {
    FormBase::Close();
    CurrencyBar()->ResetPosCurrency();
    SetShown(ManagerUIHome::current->formBoss->dark_background, false);
}

}  // namespace hf
