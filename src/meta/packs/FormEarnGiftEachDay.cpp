/*
 * Shows the 30-day pack either as an offer or as today's claim. ShowState redraws the screen from
 * the stored pack and reports whether a gift is waiting, which AutoOpenFromFormMenuHome uses to
 * decide whether to open.
 */
#include "meta/packs/FormEarnGiftEachDay.h"

#include <fmt/format.h>

#include "core/screens/ManagerUIHome.h"
#include "core/sound/SoundAndMusicController.h"
#include "core/state/Timestamp.h"
#include "core/texts/LocalizationManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/fighters/FormFighter.h"
#include "meta/home/FormMenuHome.h"
#include "meta/packs/ThirtyDayPack.h"
#include "meta/skins/FormSkin.h"
#include "services/Vek_Interface.h"

namespace hf {

void FormEarnGiftEachDay::OnEnable() {
    // The date may have changed since the home menu opened.
    ShowState();
    // The screen withdraws at once if it is enabled while the fighter screen is showing.
    if (ManagerUIHome::current->formFighter->IsShown()) object.SetActive(false);
}

void FormEarnGiftEachDay::Close() {
    FormBase::Close();
    const ManagerUIHome& home = *ManagerUIHome::current;
    // The home menu stays hidden while the skin screen is still in front.
    if (!home.formSkin->IsShown()) home.formMenuHome->object.SetActive(true);
    Sounds().PlaySound(Sfx::kClick);
}

void FormEarnGiftEachDay::AutoOpenFromFormMenuHome() {
    FormMenuHome& menu = *ManagerUIHome::current->formMenuHome;
    // An owned pack with nothing to claim matches neither branch, so the home menu stays.
    if (ShowState()) {
        Open();
        menu.Close();
    } else if (!ThirtyDayPack::kOwned.Exists()) {
        Open();
        menu.object.SetActive(false);
    }
}

bool FormEarnGiftEachDay::ShowState() {
    const bool owned = ThirtyDayPack::kOwned.Exists();
    objBuy->SetActive(!owned);
    objTake->SetActive(owned);

    // Past the last date the button stays on, since only a press ends the pack.
    const std::vector<int> due = ThirtyDayPack::DaysDue(SelectedNow());
    // The last day due stands for today, and its claim alone decides the button.
    const bool claimed = !due.empty() && ThirtyDayPack::IsClaimed(due.back());
    // Days count from 0, so a last day due of 4 reads as 5 out of the pack's length.
    txtDay->text = due.empty() ? Tr("ThirtyDaysOver")
                               : fmt::format("{}{}/{}", Tr("ThirtyDaysDay"), due.back() + 1, ThirtyDayPack::kDays);
    btnClaim->interactable = !claimed;
    btnClaimed->SetActive(claimed);
    // A pack past its last date gives false, so it does not open by itself although its button
    // still works.
    return owned && !due.empty() && !claimed;
}

void FormEarnGiftEachDay::PurchaseItem(int itemId) { Vek_Interface::Current->PurchaseItem(itemId); }

}  // namespace hf
