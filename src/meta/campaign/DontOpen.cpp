/*
 * Shows why something is locked, and holds off the map's taps through `chosen->isOpen` meanwhile.
 */
#include "meta/campaign/DontOpen.h"

#include "core/screens/ManagerUIHome.h"
#include "core/texts/LocalizationManager.h"
#include "engine/ui/Text.h"
#include "meta/campaign/ChosenLvByRayCast.h"
#include "meta/modes/FormBoss.h"

namespace hf {

void DontOpen::SetText(LOCK typeLock) {
    switch (typeLock) {
        case LOCK::LockLevel: txtInfo->text = Tr("ThisLevelIsLocking"); break;
        case LOCK::LockEndless: txtInfo->text = Tr("LockModeEndless"); break;
        case LOCK::LockBoss: txtInfo->text = Tr("LockModeBoss"); break;
    }
    Open();
    chosen->isOpen = false;
}

void DontOpen::Close() {
    FormBase::Close();
    // Done after every notice, since the kind of lock is not kept.
    ManagerUIHome::current->formBoss->dark_background->SetActive(false);
    // Until this runs, `TapLevel` still returns early.
    Invoke("Turn", 0.1f, [this] { chosen->isOpen = true; });
}

}  // namespace hf
