#pragma once

#include "core/state/SessionState.h"
#include "services/Vek_Interface.h"

namespace hf::DailyRun {

// The packs that pay for the double and the fourfold run.
inline constexpr int kPackOf[] = {0, 64, 65};

// Starts a paid run that was bought and has not begun, or else buys it: the pack's grant then starts it.
template <class Start>
void StartOrBuy(int run, Start start) {
    if (Owed(run)) return start();
    Vek_Interface::Current->PurchaseItem(kPackOf[run]);
}

}  // namespace hf::DailyRun
