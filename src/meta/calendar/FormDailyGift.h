#pragma once

#include <array>

#include "core/screens/FormBase.h"
#include "meta/calendar/Calendar.h"

namespace hf {

class Text;

// A gift's picture and amount, in a cell of the calendar or in the offer to double it.
struct GiftView {
    Ref<Object> frame;
    Ref<Image> picture;
    Ref<Text> amount;

    void Show(const Gift& gift) const;
};

// The login calendar: a gift for each of 28 days on which the player comes back. Its new day is also everyone else's.
class FormDailyGift : public FormBase {
public:
    // By cell: its highlight, and the cover of a day that is past.
    std::array<Ref<Object>, Calendar::kDays> arrImgRed, arrImgDark;
    Ref<Object> claimDailyGift, closeDailyGift;
    // The home menu's badge for a gift that is waiting.
    Ref<Object> noteDailyGift;
    // The offer to double the gifts for a video, and its two halves.
    Ref<Object> popUpX2DailyGift;
    std::array<GiftView, 2> Child;
    // Gifts are for players who have cleared more levels than this.
    int levelReview = 0;

    // On a new date, opens the calendar and runs the daily reset. The home menu calls it whenever it opens.
    void Set_gold_daily();
    // The claim button: offers to double the gifts, except on the first day.
    void BeforeDisableDaily();
    // These claim the gifts single, and doubled after the video.
    void DisableX1() { Disable_Daily(false); }
    void DisableX2() { Disable_Daily(true); }

    void OnUpdate() override;

private:
    bool CanClaim() const;
    void Disable_Daily(bool isX2);
    void CheckReceivedDailyGift();
    // Covers the cells before `countDay`.
    void ShowReceived(int countDay) const;
    // The same, and that cell blinks.
    void NhapNhay(int countDay);

    // Whether today's highlight blinks, and the time since it last changed.
    bool isRepeat = false;
    float updateTimeRepeat = 0.f;
};

}  // namespace hf
