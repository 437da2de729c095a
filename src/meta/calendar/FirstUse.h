#pragma once

#include "core/state/StoredKey.h"

// The first upgrade, box and daily task after each calendar gift are followed by the weekly VIP offer.
namespace hf::FirstUse {

inline constexpr StoredInt kUpgrade{"FirstTimeUpgrade"}, kOpenBox{"FirstTimeOpenBox"}, kEarnQuest{"FirstTimeEarnQuest"};

// Marks a use, and tells whether it was the first.
bool Take(StoredInt flag);
void ClearAll();
// For a screen that is closing: if `isDue`, clears it and opens the offer.
void OfferSubscription(bool& isDue);

}  // namespace hf::FirstUse
