#pragma once

#include <array>

#include "core/state/StoredKey.h"
#include "services/Gifts.h"

namespace hf {

// The two gifts of one day.
using ThongSoMoiNgay = std::array<Gift, 2>;

// The rules of the login calendar, whose gifts are in `data/prizes/calendar.json`.
namespace Calendar {

inline constexpr int kDays = 28;
// The current cell, the date on which it was reached, and whether its gifts have been claimed.
inline constexpr StoredInt CountDay{"countday"};
inline constexpr StoredString BeginDaily{"begindaily"};
inline constexpr StoredInt kReceived{"received_daily_gift"};

const ThongSoMoiNgay& GiftsOf(int cell);
// Tells whether the date is another than the stored one. If so it moves on by one cell, however many days have passed,
// and in whichever direction. The first date of all stays on the first cell.
bool BeginNewDay();
// Grants the current cell's gifts, and returns them.
std::vector<Gift> Claim(bool doubled);

}  // namespace Calendar
}  // namespace hf
