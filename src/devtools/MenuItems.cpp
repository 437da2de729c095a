/*
 * Puts stored state into a chosen condition by writing or deleting its keys directly; each command
 * stands alone.
 */
#include "devtools/MenuItems.h"

#include <spdlog/spdlog.h>

#include "core/state/ClassPlayerPreft.h"
#include "core/state/Timestamp.h"
#include "meta/calendar/Calendar.h"
#include "meta/campaign/ScripUnLockBossAndEndLessMode.h"
#include "platform/Store.h"

namespace hf::MenuItems {

void NewMenuOption() { Store::DeleteAll(); }

void CompleteTutorial() {
    kEndlessModeUnlocked.Set(1);
    kBossModeUnlocked.Set(1);
}

void HackOneDay() {
    const std::string yesterday = DateText(AddDays(Clock::DeviceNow(), -1));
    // The date is stored as text, one day before the device's: on the 10th it stores the 9th.
    Calendar::BeginDaily.Set(yesterday);
    spdlog::info("{}", yesterday);
}

void HANG_XOM_TAT_NHAC_DE() {
    for (const StoredFloat& volume : {ClassPlayerPreft::VolumeSound, ClassPlayerPreft::VolumeMusic}) {
        if (!volume.Exists()) volume.Set(0.f);
    }
}

}  // namespace hf::MenuItems
