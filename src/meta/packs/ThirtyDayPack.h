#pragma once

#include <vector>

#include "core/state/StoredKey.h"
#include "platform/Clock.h"
#include "services/Gifts.h"

// The calendar of the pack that brings a gift on each of thirty dates. A date that is missed is lost.
namespace hf::ThirtyDayPack {

inline constexpr int kPack = 40, kDays = 30;
inline constexpr int kFirstGems = 150;
// There while the pack is owned.
inline constexpr StoredInt kOwned{"DaMuaGoi30ngay"};

inline std::vector<Gift> DailyGifts() { return {{"gem", 25}, {"Present0", 1}, {"Present1", 1}}; }

// Starts the thirty dates with that of `now`, and grants the first gems.
void Begin(Clock::Time now);
// The days, counted from 0, that fall on the date of `now`. A day whose date is lost falls on any.
std::vector<int> DaysDue(Clock::Time now);
bool IsClaimed(int day);
// Grants a day's gifts. False if they were granted before.
bool Claim(int day);
// After the last date, forgets the pack, so that it can be bought again.
void EndIfOver(Clock::Time now);

}  // namespace hf::ThirtyDayPack
