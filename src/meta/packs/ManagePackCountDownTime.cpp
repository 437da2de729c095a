/*
 * Keeps the countdowns behind the free rewards, the lucky wheel and the sales, and draws them on
 * the shop and home screens. A reward method starts a timer, which stores its end; OnUpdate then
 * writes the time left into the labels and switches the buttons. Ends are saved when the
 * application pauses and read back when it resumes. The isSet flags tell which labels may be
 * drawn, and the home screens are skipped while there is no home manager. Durations come from the
 * remote settings, many of them by user class.
 */
#include "meta/packs/ManagePackCountDownTime.h"

#include <fmt/format.h>

#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/screens/ManagerUIIngame.h"
#include "core/screens/Shown.h"
#include "core/sound/SoundAndMusicController.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/state/Earn_gift.h"
#include "core/state/Timestamp.h"
#include "core/texts/LocalizationManager.h"
#include "engine/base/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/home/FormMenuHome.h"
#include "meta/packs/FormEarnGiftEachDay.h"
#include "meta/packs/FormSaleFighter.h"
#include "meta/packs/ThirtyDayPack.h"
#include "meta/packs/UserClass.h"
#include "meta/rewards/FormBuyGemOrNo.h"
#include "meta/shop/FormFree.h"
#include "meta/shop/FormShopCoin.h"
#include "meta/vip/FormEarnGiftSubEachDay.h"
#include "meta/wheel/FormLuckyWheel.h"
#include "meta/wheel/PrizeWheel.h"
#include "services/remote/RemoteSetting.h"
#include "services/screens/FormSubscription.h"
#include "session/results/FormWinCampaign.h"

namespace hf {
namespace {

using namespace ClassPlayerPreft;
using Timer = ManagePackCountDownTime::Timer;

constexpr float kMinuteSeconds = 59.f;
constexpr int kFreeSpinWaitMinutes = 1440;
constexpr StoredInt kStarts{"CountPlay"};
constexpr StoredString kDoubleCoinsSaleDate{"SetDayToSaleX2Coin"};

const RemoteSetting& Remote() { return *RemoteSetting::current; }

// The arguments have to stay in the order of the user class values, which index the array.
int ByUserClass(int newUser, int freeUser, int paidUser) {
    return std::array{newUser, freeUser, paidUser}[int(CurrentUserClass())];
}

bool IsRunning(const Timer& timer) { return timer.Remaining().count() > 0; }

// Whole days are left out.
auto TimeLeft(const Timer& timer) {
    // A remainder of 93784.6 seconds is cut to 93784, which is 1 day and 02:03:04, and gives
    // 02:03:04.
    return std::chrono::hh_mm_ss(std::chrono::floor<std::chrono::seconds>(timer.Remaining()) % std::chrono::days(1));
}

// Writes the time left, or nothing once it is over. False when it was over already, and so nothing has changed.
bool UpdateText(const Timer& timer, Text& label) {
    // The exchange empties the label and returns its old text. The first call after the end
    // therefore gives true, and later ones give false until the timer runs again.
    if (!IsRunning(timer)) return !std::exchange(label.text, {}).empty();
    const auto left = TimeLeft(timer);
    label.text = fmt::format("{:02}:{:02}:{:02}", left.hours().count(), left.minutes().count(), left.seconds().count());
    return true;
}

void UpdateTextAndButton(const Timer& timer, Text& label, Button& button) {
    // Once the end has been handled, the button is left alone, so other code can set it without
    // being overridden at each update.
    if (UpdateText(timer, label)) button.interactable = !IsRunning(timer);
}

void UpdateTextAndButtonFighter(const Timer& timer, const Ref<Text>& label, const Ref<Object>& entry) {
    // The label is tested first because its screen may not have one; the entry is then left as it
    // is.
    if (label && UpdateText(timer, *label)) SetShown(entry, IsRunning(timer));
}

void AllowSpin() {
    // The wheel belongs to the home screens, so without them there is no spin.
    if (ManagerUIHome::current) ManagerUIHome::current->formLuckyWheel->miniGame->Spin();
}

}  // namespace

ManagePackCountDownTime& Timers() { return *ManageUIAllScene::current->managePackCountDownTime; }

// Stores the end as well as setting it, so a countdown survives a restart without waiting for a
// pause.
void Timer::Start(Clock::Time from, int minutes) {
    end = from + std::chrono::minutes(minutes);
    WriteTimestamp(key, end);
}

void ManagePackCountDownTime::OnStart() {
    CheckUser();
    Invoke("SetSaleX2Coin", 1.f, [this] { SetSaleX2Coin(); });
}

void ManagePackCountDownTime::OnUpdate() {
    CountMinutes();
    UpdateShop();
    if (ManagerUIHome::current) UpdateHomeScreens();
}

void ManagePackCountDownTime::OnApplicationPause(bool paused) {
    // Resuming replaces the ends in memory with the stored ones.
    if (!paused) return ReadTimers();
    // Also saves ends that were changed in memory alone, as CheckFreeLuckyWheel does.
    for (const Timer* timer : AllTimers()) WriteTimestamp(timer->key, timer->end);
}

void ManagePackCountDownTime::CheckUser() {
    const int starts = kStarts.Add(1);
    // The settings are tested for null before Remote() dereferences them. A player who has paid is
    // not marked as a free user here.
    if (RemoteSetting::current && starts > Remote().CountTimePlaytoCheckUser && !kPaidUser.Exists()) kFreeUser.Set(1);
}

void ManagePackCountDownTime::SetText() {
    if (const auto home = ManagerUIHome::current) {
        home->formSubscription->CheckSub();
        home->earnGiftSubEachDay->OfferIfDue();
    }
    for (int booster = 0; booster < kBoosterCount; ++booster) {
        // Testing for a stored entry, not for 0, gives the first booster once and does not refill
        // a stock that was used up.
        if (!kBoosterStock[booster].Exists()) kBoosterStock[booster].Set(1);
    }
    const RemoteSetting& remote = Remote();
    for (int fighter = 0; fighter < kFighterCount; ++fighter) SetHesodame(fighter, remote.hesodame[fighter]);

    const int level = LevelName.Get();
    const bool pastRange = level >= remote.minRate && level >= remote.maxRate;
    // With rates from 5 to 20, level 3 draws from 5 to 20, level 12 from 12 to 20, and level 25
    // takes 20 without a draw.
    RandomRate = pastRange ? remote.maxRate : Random::Range(std::max(level, remote.minRate), remote.maxRate);
}

// Starts the wait for the shop's free coins. Click2 and Click3 do so for the coins and gems of the
// home page, and Click4 for the shop's gems. The buttons are disabled at the next update that
// draws them.
void ManagePackCountDownTime::Click() {
    const RemoteSetting& r = Remote();
    const int minutes = ByUserClass(r.Minutes_NewUser_RewardShop_Coins, r.Minutes_FreeUser_RewardShop_Coins,
                                    r.Minutes_PaidUser_RewardShop_Coins);
    stedfastTimerEndTimestamp.Start(SelectedNow(), minutes);
}

void ManagePackCountDownTime::Click2() {
    const RemoteSetting& r = Remote();
    const int minutes = ByUserClass(r.Minutes_NewUser_RewardFreeShop_Coins, r.Minutes_FreeUser_RewardFreeShop_Coins,
                                    r.Minutes_PaidUser_RewardFreeShop_Coins);
    earncoin2.Start(Clock::TrustedNow(), minutes);
}

void ManagePackCountDownTime::Click3() {
    const RemoteSetting& r = Remote();
    const int minutes = ByUserClass(r.Minutes_NewUser_RewardFreeShop_Gems, r.Minutes_FreeUser_RewardFreeShop_Gems,
                                    r.Minutes_PaidUser_RewardFreeShop_Gems);
    earnGemFree.Start(Clock::TrustedNow(), minutes);
}

void ManagePackCountDownTime::Click4() {
    const RemoteSetting& r = Remote();
    const int minutes = ByUserClass(r.Minutes_NewUser_RewardShop_Gems, r.Minutes_FreeUser_RewardShop_Gems,
                                    r.Minutes_PaidUser_RewardShop_Gems);
    earnGemCoin.Start(Clock::TrustedNow(), minutes);
}

void ManagePackCountDownTime::VideoLucKyWheel() {
    const RemoteSetting& r = Remote();
    const int minutes = ByUserClass(r.Minutes_NewUser_RewardLuckyWheel, r.Minutes_FreeUser_RewardLuckyWheel,
                                    r.Minutes_PaidUser_RewardLuckyWheel);
    LucKyWheelVideoTime.Start(SelectedNow(), minutes);
    AllowSpin();
}

void ManagePackCountDownTime::UseLuckyWheel() {
    const int price = int(FormLuckyWheel::Price());
    // Too little gold opens a pop-up and leaves both gold and wheel untouched.
    if (gold.Get() < price) return ManageUIAllScene::current->formBuyGemOrNo->OpenAndSetName(false);
    Earn_gift::Earn("gold", -price);
    AllowSpin();
}

void ManagePackCountDownTime::FreeLucKyWheel() {
    const int spins = CurrentSpin.Get();
    // The last free spin starts the wait of 1440 minutes, or 24 hours.
    if (spins == 1 && ManagerUIHome::current) LuckyWheelFreeTime.Start(SelectedNow(), kFreeSpinWaitMinutes);
    if (spins > 0) AllowSpin();
    CurrentSpin.Add(-1);
    // With 2 spins, one is used and the timer is ended, so the button stays on. With 1, none is
    // left and the new wait stands.
    CheckFreeLuckyWheel();
}

void ManagePackCountDownTime::CheckFreeLuckyWheel() {
    if (CurrentSpin.Get() > 0) LuckyWheelFreeTime.end = Clock::TrustedNow();
}

void ManagePackCountDownTime::MuaThanhCong() {
    // A repeated call must not begin an owned pack again.
    if (ThirtyDayPack::kOwned.Exists()) return;
    ThirtyDayPack::Begin(SelectedNow());
    CapNhatGoiSub();
}

void ManagePackCountDownTime::CapNhatGoiSub() {
    if (ManagerUIHome::current) ManagerUIHome::current->formEarnGiftEachDay->ShowState();
}

void ManagePackCountDownTime::NhanQua() {
    Sounds().PlaySound(Sfx::kPurchase);
    // Read once, so that claiming and ending go by the same moment even at midnight.
    const Clock::Time now = SelectedNow();
    for (const int day : ThirtyDayPack::DaysDue(now)) {
        // Gifts are revealed for a day only if its claim succeeds.
        if (ThirtyDayPack::Claim(day)) RevealGifts(ThirtyDayPack::DailyGifts());
    }
    // Comes after the loop, so that the days due are claimed before the pack can end.
    ThirtyDayPack::EndIfOver(now);
    CapNhatGoiSub();
}

// Saving and reading both go through this list; a new timer has to be added here to be kept across
// a pause.
std::array<Timer*, 8> ManagePackCountDownTime::AllTimers() {
    return {&stedfastTimerEndTimestamp, &earnGemCoin,         &earncoin2,           &earnGemFree,
            &LuckyWheelFreeTime,        &LucKyWheelVideoTime, &timeLeftSaleFighter, &timeLeftSaleX2Coin};
}

void ManagePackCountDownTime::ReadTimers() {
    for (Timer* timer : AllTimers()) timer->end = ReadTimestamp(timer->key, SelectedNow());
}

void ManagePackCountDownTime::CountMinutes() {
    tempMinute += Time::Delta();
    if (tempMinute <= kMinuteSeconds) return;
    tempMinute = 0.f;
    for (const StoredInt& minutes : {Q120, Q121, Q122}) minutes.Add(1);
}

void ManagePackCountDownTime::UpdateShop() {
    const FormShopCoin& shop = *ManageUIAllScene::current->formShopCoin;
    if (isSettimeFreeBtnShop) UpdateTextAndButton(stedfastTimerEndTimestamp, *shop.timeFreeBtnShop, *shop.FreeBtnShop);
    if (isSettimeGemCoin) UpdateTextAndButton(earnGemCoin, *shop.timeGemCoin, *shop.GemCoin);
    // Buying double coins for good ends this countdown.
    if (isSetTimeLeftSaleX2Coin && !FormShopCoin::kDoubleCoins.Exists()) TrungGianUpdateSaleX2();
}

void ManagePackCountDownTime::UpdateHomeScreens() {
    const ManagerUIHome& home = *ManagerUIHome::current;
    const FormFree& page = *home.formFree;
    if (isSettimeFreeBtnFree) UpdateTextAndButton(earncoin2, *page.timeCoinFree, *page.btnCoinFree);
    if (isSettimeGemFree) UpdateTextAndButton(earnGemFree, *page.timeGemFree, *page.btnGemFree);
    if (isSetLucKyWheelFreeTextTime) {
        const FormLuckyWheel& wheel = *home.formLuckyWheel;
        UpdateTextAndButton(LuckyWheelFreeTime, *wheel.LucKyWheelFreeTextTime, *wheel.LuckyWheelFreeBtn);
        UpdateTextAndButton(LucKyWheelVideoTime, *wheel.LuckyWheelVideoTextTime, *wheel.LuckyWheelVideoBtn);
    }
    if (setSaleFighter) {
        const FormMenuHome& menu = *home.formMenuHome;
        // Both labels switch the same entry on the home menu, so either one can show or hide it.
        UpdateTextAndButtonFighter(timeLeftSaleFighter, menu.TimeLeftSale, menu.BTN_Sale_Fighter);
        UpdateTextAndButtonFighter(timeLeftSaleFighter, home.formSaleFighter->TimeLeftSale2, menu.BTN_Sale_Fighter);
    }
}

// Opens a fresh window of the sale of double coins at the first start of each date.
void ManagePackCountDownTime::SetSaleX2Coin() {
    if (!RemoteSetting::current || FormShopCoin::kDoubleCoins.Exists() || Remote().SaleX2coin_Forever != 1) return;
    const Clock::Time now = Clock::TrustedNow();
    // On the same date the window goes on, and its present end is stored again.
    if (kDoubleCoinsSaleDate.Get() == DateText(now))
        return WriteTimestamp(timeLeftSaleX2Coin.key, timeLeftSaleX2Coin.end);
    kDoubleCoinsSaleDate.Set(DateText(now));
    timeLeftSaleX2Coin.Start(now, Remote().Minutes_TimeSaleX2CoinForever);
}

// Shows the sale of double coins, whose window opens again as soon as it has run out.
void ManagePackCountDownTime::TrungGianUpdateSaleX2() {
    if (!IsRunning(timeLeftSaleX2Coin)) {
        // Renews the end in memory and draws nothing; the new time appears at the next update.
        timeLeftSaleX2Coin.end = Clock::TrustedNow() + std::chrono::minutes(Remote().Minutes_TimeSaleX2CoinForever);
        return;
    }
    const auto left = TimeLeft(timeLeftSaleX2Coin);
    const std::string text =
        Tr("TimeLeftSaleFighter") + fmt::format("{:02}:{:02}", left.minutes().count(), left.seconds().count());
    const FormShopCoin& shop = *ManageUIAllScene::current->formShopCoin;
    shop.TextTimeLeftSaleX2Coin->text = text;
    // The win screen exists only during a session and may lack this label, so both are tested.
    if (const auto session = ManagerUIIngame::current) {
        if (const auto label = session->formWinCampaign->TextTimeLeftSaleX2Coin) label->text = text;
    }
    isSaleX2 = true;
    shop.X2Btn->SetActive(false);
    shop.SaleX2->SetActive(true);
}

}  // namespace hf
