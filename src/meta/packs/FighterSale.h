#pragma once

#include <array>
#include <optional>

// The daily sale, which takes four fighters in turn.
namespace hf::FighterSale {

// What can be on sale: a fighter or its skin, by the pack of the sale and the pack at the full price.
struct Slot {
    int fighter;
    bool isSkin;
    int pack, fullPack;
};

// The home menu's icons and the pop-up's panels are numbered alike.
inline constexpr std::array kSlots{
    Slot{3, false, 54, 17}, Slot{4, false, 55, 18}, Slot{5, false, 56, 19},
    Slot{6, false, 57, 20}, Slot{3, true, 58, 53},  Slot{4, true, 59, 39},
};

// Counts a look at the sale. The first on a new date moves the cycle on, and gives true.
bool CountCheck();
// The slot for a day of the cycle: its fighter, or else that fighter's skin, unless the player has both.
std::optional<int> SlotOn(int cycleDay);

}  // namespace hf::FighterSale
