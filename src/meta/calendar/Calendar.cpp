/*
 * Moves the stored cell on when the date changes, and pays out the gifts of the cell it has
 * reached. `Claim` does not look at `kReceived`, so its caller must check that first.
 */
#include "meta/calendar/Calendar.h"

#include "core/state/Timestamp.h"
#include "engine/base/Data.h"

namespace hf::Calendar {

const ThongSoMoiNgay& GiftsOf(int cell) {
    // Loaded once, on the first call. Each row holds key, amount, key, amount.
    static const auto days = [] {
        const Data rows = Data::Load("prizes/calendar.json");
        std::array<ThongSoMoiNgay, kDays> all;
        for (int day = 0; day < kDays; ++day) {
            const Data row = rows[day];
            all[day] = {Gift{row[0].String(), row[1].Int()}, Gift{row[2].String(), row[3].Int()}};
        }
        return all;
    }();
    return days.at(cell);
}

bool BeginNewDay() {
    if (!BeginDaily.Exists()) {
        BeginDaily.Set(DateText(SelectedNow()));
        return true;
    }
    const std::string today = DateText(Clock::TrustedNow());
    if (today == BeginDaily.Get()) return false;
    BeginDaily.Set(today);
    // Cell 27 is followed by cell 0, since 28 % 28 is 0.
    CountDay.Set((CountDay.Get() + 1) % kDays);
    return true;
}

std::vector<Gift> Claim(bool doubled) {
    std::vector<Gift> gifts;
    for (const Gift& gift : GiftsOf(CountDay.Get())) gifts.push_back({gift.key, gift.amount * (doubled ? 2 : 1)});
    kReceived.Set(1);
    EarnGifts(gifts);
    return gifts;
}

}  // namespace hf::Calendar
