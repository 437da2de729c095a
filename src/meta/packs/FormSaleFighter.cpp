/*
 * Offers the day's fighter or skin in a pop-up and keeps the matching icon on the home menu.
 * SaleFighter asks FighterSale whether a new date has begun, starts the countdown if so, and
 * passes the stored cycle day to ShowTypeOfFighter. That method shows the slot or withdraws the
 * sale; the countdown itself is drawn by ManagePackCountDownTime.
 */
#include "meta/packs/FormSaleFighter.h"

#include "core/screens/ManagerUIHome.h"
#include "core/screens/Shown.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/state/Timestamp.h"
#include "meta/home/FormMenuHome.h"
#include "meta/packs/FighterSale.h"
#include "meta/packs/FormEarnGiftEachDay.h"
#include "meta/packs/ManagePackCountDownTime.h"
#include "meta/skins/ControlSkin.h"
#include "services/Vek_Interface.h"
#include "services/remote/RemoteSetting.h"

namespace hf {

using namespace ClassPlayerPreft;

void FormSaleFighter::Open() {
    // Set on each opening, so that a plain close leaves the 30-day pack's screen alone.
    isShowFormEachDay = true;
    FormBase::Open();
}

void FormSaleFighter::Close() {
    if (!isShowFormEachDay) ManagerUIHome::current->formEarnGiftEachDay->object.SetActive(false);
    FormBase::Close();
}

void FormSaleFighter::SaleFighter() {
    const RemoteSetting& remote = *RemoteSetting::current;
    // With a remote level of 10, level 8 is still too low and level 9 starts the sale.
    if (remote.TurnOnSaleFighter != 1 || LevelName.Get() <= remote.Level_Active_show_SaleFighter - 2) return;
    // Later looks on the same date leave the countdown running as it is.
    if (FighterSale::CountCheck()) Timers().timeLeftSaleFighter.Start(SelectedNow(), remote.endSaleTime);
    ShowTypeOfFighter(countDaySetSaleFighter.Get());
}

void FormSaleFighter::ShowTypeOfFighter(int num) {
    const std::optional<int> slot = FighterSale::SlotOn(num);
    ShowOnly(ManagerUIHome::current->formMenuHome->iconSale, slot.value_or(-1));
    ShowOnly(ImageFighterSale, slot.value_or(-1));
    // Without a slot, the home screen's countdown stops being updated, so Withdraw has to hide the
    // entry itself.
    Timers().setSaleFighter = slot.has_value();
    if (!slot) {
        Timers().timeLeftSaleFighter.end = Clock::TrustedNow();
        Withdraw();
    } else if (CountTimeOnDayShowSaleFighter.Get() <= 1) {
        Open();
    }
}

void FormSaleFighter::CloseSale() {
    // Withdrawing comes first because the next call may open the pop-up again. After fighter 4 is
    // bought on day 1, the search moves from slot 1 to slot 5, its skin.
    Withdraw();
    ShowTypeOfFighter(countDaySetSaleFighter.Get());
}

void FormSaleFighter::PurchaseItem(int itemId) { Vek_Interface::Current->PurchaseItem(itemId); }

void FormSaleFighter::TestFighterHasSkin(int b) { ManagerUIHome::current->controlSkin->TestFighterHasSkin(b); }

void FormSaleFighter::TestFighterSaleNoSkin(int a) { ManagerUIHome::current->controlSkin->TestFighterSaleNoSkin(a); }

void FormSaleFighter::Withdraw() {
    SetShown(ManagerUIHome::current->formMenuHome->BTN_Sale_Fighter, false);
    Close();
}

}  // namespace hf
