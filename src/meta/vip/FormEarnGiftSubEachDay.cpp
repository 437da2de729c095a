/*
 * Offers a subscriber's daily gift and pays it. The stored date of the last gift decides whether
 * one is due, both when it is offered and again when it is taken.
 */
#include "meta/vip/FormEarnGiftSubEachDay.h"

#include "core/screens/ManagerUIHome.h"
#include "core/screens/Shown.h"
#include "core/sound/SoundAndMusicController.h"
#include "core/state/Timestamp.h"
#include "meta/vip/Control_VipSystem.h"
#include "meta/vip/VipStatic.h"
#include "services/ads/Vek_Ad.h"
#include "services/screens/FormSubscription.h"

namespace hf {
namespace {

constexpr StoredString kLastGiftDate{"DayEarnGiftSub"};

std::string Today() { return DateText(Clock::TrustedNow()); }

bool IsDue() { return kAdsRemovedBySubscription.Get() == 1 && kLastGiftDate.Get() != Today(); }

}  // namespace

void FormEarnGiftSubEachDay::OfferIfDue() {
    if (IsDue()) Open();
}

void FormEarnGiftSubEachDay::EarnGift() {
    if (!IsDue()) return Close();
    const ManagerUIHome& home = *ManagerUIHome::current;
    // Stored before anything is paid, so a repeated call on the same date finds nothing due and
    // just closes.
    kLastGiftDate.Set(Today());
    Sounds().PlaySound(Sfx::kGift);
    std::vector<Gift> gifts = Gifts();
    RevealGifts(gifts);
    home.formSubscription->EarnVipEachDay();

    // The whole list has been revealed by now. The last entry is paid here as a float and then
    // removed, so that EarnGifts gets only the gold, the gems and the box.
    VipStatic::VipPoint.Add(float(gifts.back().amount));
    gifts.pop_back();
    EarnGifts(gifts);
    SetShown(home.control_Vipsystem->NoteVip, VipStatic::IntroduceVipNoteStart());
    Close();
}

}  // namespace hf
