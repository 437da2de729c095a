/*
 * Moves the fighter sale on by date and finds what to offer on a day of the cycle, based on what
 * the player owns.
 */
#include "meta/packs/FighterSale.h"

#include "core/state/ClassPlayerPreft.h"
#include "core/state/Timestamp.h"

namespace hf::FighterSale {
namespace {

using namespace ClassPlayerPreft;

// Cycle days 0 to 3 stand for fighters 3 to 6.
constexpr int kCycleDays = 4, kFirstFighter = 3;
constexpr StoredString kSaleDate{"SetDayToSaleFighter"};

}  // namespace

bool CountCheck() {
    if (kSaleDate.Get() == DateText(Clock::TrustedNow())) {
        CountTimeOnDayShowSaleFighter.Add(1);
        return false;
    }
    // The first sale starts at day 0; after day 3, (3 + 1) % 4 leads back to 0.
    countDaySetSaleFighter.Set(kSaleDate.Exists() ? (countDaySetSaleFighter.Get() + 1) % kCycleDays : 0);
    CountTimeOnDayShowSaleFighter.Set(0);
    kSaleDate.Set(DateText(SelectedNow()));
    return true;
}

std::optional<int> SlotOn(int cycleDay) {
    for (int i = 0; i < std::ssize(kSlots); ++i) {
        const Slot& slot = kSlots[i];
        const StoredInts& owned = slot.isSkin ? kSkinOwned : kFighterOwned;
        // Fighter slots come before skin slots, so order decides. On day 0, slot 0 is given until
        // fighter 3 is owned, then slot 4 until its skin is. Day 2 has no skin slot and gives
        // nothing once fighter 5 is owned.
        if (slot.fighter == kFirstFighter + cycleDay && owned[slot.fighter].Get() == 0) return i;
    }
    return std::nullopt;
}

}  // namespace hf::FighterSale
