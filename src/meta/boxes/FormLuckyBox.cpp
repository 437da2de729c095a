/*
 * Swaps the home menu for the lucky box screen and back, and redraws all the panels from the
 * stored counters on each opening.
 */
#include "meta/boxes/FormLuckyBox.h"

#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/sound/SoundAndMusicController.h"
#include "core/state/Earn_gift.h"
#include "meta/boxes/OpenLuckyBox.h"
#include "meta/calendar/FirstUse.h"
#include "meta/home/FormMenuHome.h"
#include "meta/rewards/FormTitleCoinAndGem.h"

namespace hf {

void FormLuckyBox::Open() {
    CurrencyBar()->isOpen = true;
    ManagerUIHome::current->formMenuHome->Close();
    Sounds().PlaySound(Sfx::kClick);
    FormBase::Open();
    UpdateLuckyBox();
}

void FormLuckyBox::Close() {
    CurrencyBar()->isOpen = false;
    FormBase::Close();
    Sounds().PlaySound(Sfx::kClick);
    ManagerUIHome::current->formMenuHome->Open();
    // `OpenLuckyBox::KiemTraSLBox` raises the flag while the screen is open. It is passed by
    // reference, so the call also clears it.
    FirstUse::OfferSubscription(IsShowSub);
}

void FormLuckyBox::UpdateLuckyBox() {
    const StoredInt normalBoxes = BoxKind::All().front().Held();
    // Tests for a count that was never stored, not for 0, so using up the free box does not bring
    // another.
    if (!normalBoxes.Exists()) normalBoxes.Set(1);
    for (const auto& box : LuckyBox) box->Refresh();
    Earn_gift::UpBox();
}

}  // namespace hf
