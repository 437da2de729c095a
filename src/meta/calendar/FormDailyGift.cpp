/*
 * Takes the login calendar from a new date to the claimed gifts. `Set_gold_daily` asks for the new
 * day, and the claim button goes through `BeforeDisableDaily` either straight to the claim or to
 * the offer to double it. `CheckReceivedDailyGift` follows both steps and sets the buttons, the
 * badge and the cells from what is stored.
 */
#include "meta/calendar/FormDailyGift.h"

#include "core/screens/ManagerUIHome.h"
#include "core/screens/RewardPicture.h"
#include "core/sound/SoundAndMusicController.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/util/Numbers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/boxes/FormLuckyBox.h"
#include "meta/calendar/FirstUse.h"
#include "meta/packs/FormEarnGiftEachDay.h"
#include "meta/quests/FormDailyTask.h"
#include "meta/vip/FormEarnGiftSubEachDay.h"
#include "services/Vek_Interface.h"

namespace hf {
namespace {

using Calendar::CountDay;

constexpr int kOpeningSound = 0;
constexpr float kBlinkSeconds = 0.2f;

bool IsBox(const Gift& gift) { return gift.key == "CountNormalBox" || gift.key == "CountEpicBox"; }

}  // namespace

void GiftView::Show(const Gift& gift) const {
    picture->picture = RewardPicture(gift.key);
    amount->text = "+ " + Grouped(gift.amount);
}

void FormDailyGift::Set_gold_daily() {
    // The level test must come first: `BeginNewDay` stores the date, so calling it for a player at
    // level 0 would use up that day.
    if (ClassPlayerPreft::LevelName.Get() > 0 && Calendar::BeginNewDay()) {
        Open();
        Sounds().PlaySound(kOpeningSound);
        NhapNhay(CountDay.Get());
        ManagerUIHome::current->formDailyTask->ResetDailyTask();
    }
    CheckReceivedDailyGift();
}

void FormDailyGift::BeforeDisableDaily() {
    // Cell 0 comes round again after cell 27, and then too its gifts are paid single without an
    // offer.
    if (CountDay.Get() == 0) {
        DisableX1();
    } else {
        const ThongSoMoiNgay& gifts = Calendar::GiftsOf(CountDay.Get());
        for (std::size_t half = 0; half < Child.size(); ++half) {
            Child[half].frame->SetActive(!IsBox(gifts[half]));
            Child[half].Show(gifts[half]);
        }
        popUpX2DailyGift->SetActive(true);
    }
    claimDailyGift->SetActive(false);
    Sounds().PlaySound(Sfx::kGift);
}

void FormDailyGift::OnUpdate() {
    if (!isRepeat) return;
    updateTimeRepeat += Time::Delta();
    if (updateTimeRepeat <= kBlinkSeconds) return;
    updateTimeRepeat = 0.f;
    Object& mark = *arrImgRed.at(CountDay.Get());
    mark.SetActive(!mark.IsActive());
}

bool FormDailyGift::CanClaim() const {
    return Calendar::kReceived.Get() == 0 && ClassPlayerPreft::LevelName.Get() > levelReview;
}

void FormDailyGift::Disable_Daily(bool isX2) {
    popUpX2DailyGift->SetActive(false);
    // A video may pay after the gifts have been taken single.
    if (!CanClaim()) return;
    const ManagerUIHome& home = *ManagerUIHome::current;
    // Sets the received flag, so from here on `CanClaim` is false and a second call pays nothing.
    RevealGifts(Calendar::Claim(isX2));
    home.formLuckyBox->UpdateLuckyBox();
    // `CheckReceivedDailyGift` can start the blinking but not stop it. Left on, `OnUpdate` would
    // keep toggling the highlight of a claimed cell.
    isRepeat = false;
    Vek_Interface::Current->LogEvent("ZQ_DailyGift_Day" + std::to_string(CountDay.Get() + 1));
    Sounds().PlaySound(Sfx::kPurchase);
    Sounds().PlaySound(Sfx::kCoin);
    CheckReceivedDailyGift();
    FirstUse::ClearAll();
    home.formEarnGiftEachDay->Open();
    // The calendar took the home menu's turn to offer it.
    home.earnGiftSubEachDay->OfferIfDue();
}

void FormDailyGift::CheckReceivedDailyGift() {
    const bool canClaim = CanClaim();
    claimDailyGift->SetActive(canClaim);
    noteDailyGift->SetActive(canClaim);
    closeDailyGift->SetActive(!canClaim);
    if (canClaim) {
        NhapNhay(CountDay.Get());
    } else if (ClassPlayerPreft::LevelName.Get() > levelReview) {
        // The claimed cell is covered too: on cell 4 this passes 5, which covers cells 0 to 4. On
        // cell 27 it wraps to 0 and all covers come off.
        ShowReceived((CountDay.Get() + 1) % Calendar::kDays);
    }
}

void FormDailyGift::ShowReceived(int countDay) const {
    for (int cell = 0; cell < Calendar::kDays; ++cell) {
        arrImgRed[cell]->SetActive(cell < countDay);
        arrImgDark[cell]->SetActive(cell < countDay);
    }
}

void FormDailyGift::NhapNhay(int countDay) {
    ShowReceived(countDay);
    // Must follow `ShowReceived`, which switches this cell's highlight off.
    arrImgRed.at(countDay)->SetActive(true);
    isRepeat = true;
}

}  // namespace hf
