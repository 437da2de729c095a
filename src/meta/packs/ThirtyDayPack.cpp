/*
 * Keeps the pack in stored keys: Begin writes thirty dates, DaysDue picks those that fall today,
 * Claim marks a day before granting it, and EndIfOver clears the marks.
 */
#include "meta/packs/ThirtyDayPack.h"

#include "core/state/Earn_gift.h"
#include "core/state/Timestamp.h"

namespace hf::ThirtyDayPack {
namespace {

constexpr StoredStrings kDates{"NAMEOFDAY"};
constexpr StoredInts kClaimed{"Datontai"};

std::chrono::local_days DateOfDay(int day, Clock::Time now) { return DateOf(ReadTimestamp(kDates[day].Name(), now)); }

}  // namespace

void Begin(Clock::Time now) {
    kOwned.Set(1);
    for (int day = 0; day < kDays; ++day) WriteTimestamp(kDates[day].Name(), AddDays(now, day));
    Earn_gift::Earn("gem", kFirstGems);
}

std::vector<int> DaysDue(Clock::Time now) {
    std::vector<int> due;
    for (int day = 0; day < kDays; ++day) {
        if (DateOfDay(day, now) == DateOf(now)) due.push_back(day);
    }
    return due;
}

bool IsClaimed(int day) { return kClaimed[day].Exists(); }

bool Claim(int day) {
    if (IsClaimed(day)) return false;
    kClaimed[day].Set(1);
    EarnGifts(DailyGifts());
    return true;
}

void EndIfOver(Clock::Time now) {
    // Begun on 1 June, the pack has its last date on 30 June and ends from 1 July on. The claimed
    // marks go too, or a pack bought again would find its days taken.
    if (DateOf(now) <= DateOfDay(kDays - 1, now)) return;
    for (int day = 0; day < kDays; ++day) kClaimed[day].Delete();
    kOwned.Delete();
}

}  // namespace hf::ThirtyDayPack
