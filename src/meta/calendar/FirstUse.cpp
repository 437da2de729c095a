/*
 * Keeps a stored flag for each first use, and turns a closing screen's pending mark into the VIP
 * offer.
 */
#include "meta/calendar/FirstUse.h"

#include <utility>

#include "core/screens/ManagerUIHome.h"
#include "meta/packs/FormEarnGiftEachDay.h"
#include "services/screens/FormSubscription.h"

namespace hf::FirstUse {

bool Take(StoredInt flag) {
    if (flag.Get() != 0) return false;
    flag.Set(1);
    return true;
}

void ClearAll() {
    for (const StoredInt flag : {kUpgrade, kOpenBox, kEarnQuest}) flag.Set(0);
}

void OfferSubscription(bool& isDue) {
    // Clears the caller's flag as it reads it, so one first use brings one offer.
    if (!std::exchange(isDue, false)) return;
    ManagerUIHome::current->formEarnGiftEachDay->object.SetActive(false);
    ManagerUIHome::current->formSubscription->Init();
}

}  // namespace hf::FirstUse
