/*
 * Runs the end of a lost session, from the offer of a revive to the result screen. `SauKhiChet`
 * picks the offer by play type, and a countdown runs while the player decides. Refusal, a used-up
 * allowance and a countdown at 0 all lead to `TuChoiHoiSinh`, which marks the defeat and opens the
 * results, in most modes through a timed routine. `countDown`, `countDown2`, `countingTimeLost`
 * and `isCountDown` are shared by the methods that pause and resume the countdown.
 */
#include "core/state/Earn_gift.h"
#include "core/util/Numbers.h"
#include "engine/base/Time.h"
#include "meta/packs/UserClass.h"
#include "meta/shop/FormShopCoin.h"
#include "meta/tutorials/TutorialSaveMe.h"
#include "meta/vip/VipStatic.h"
#include "services/Vek_Interface.h"
#include "services/remote/RemoteSetting.h"
#include "session/Rewards.h"
#include "session/controller/Shared.h"
#include "session/fighter/ManageSekeletonPlayer.h"
#include "session/hud/FormInGame.h"
#include "session/hud/FormSaveMe.h"
#include "session/results/FormAllButon.h"
#include "session/results/FormDefeat.h"
#include "session/results/FormWinCampaign.h"
#include "session/results/FormWinDailyChallenger.h"
#include "session/results/PanelGiftEndGame.h"
#include "waves/WaveManager.h"

namespace hf {

using namespace controller;

namespace {

// The screen shows one less at once.
constexpr int kCountDownStart = 13;

}  // namespace

// --- The offer

void Done_GameController::SauKhiChet() {
    CurrencyBar()->Open();
    Screens().formSaveMe->Open();
    if (Playing(PlayType::kDaily)) {
        // A plain daily run has no revive, so the form just opened is closed again at once.
        TuChoiHoiSinh();
    } else if (Playing(PlayType::kDailyChosenFighter)) {
        OfferPaidDailyRevive();
    } else if (!kSaveMeTaught.Exists() && !kOffers[0].introduced.Exists()) {
        // The lesson takes the place of the offer, and no countdown starts on this path.
        Screens().tutorialSaveMe->Open();
        CurrencyBar()->Close();
    } else {
        OfferRevive();
    }
}

void Done_GameController::OfferPaidDailyRevive() {
    CountTimeLost();
    FormSaveMe& offer = *Screens().formSaveMe;
    offer.QuangCaoHoiSinh->SetActive(false);
    // The doubled run allows one revive, and the fourfold run two.
    const int allowed = Stored::typeResult.Get();
    if (allowed != DailyRun::kDoubled && allowed != DailyRun::kFourfold) return;
    if (countAmountUseRevival < allowed) offer.SetGoldHoiSinh(false);
    if (countAmountUseRevival == allowed) TuChoiHoiSinh();
}

void Done_GameController::OfferRevive() {
    CountTimeLost();
    const int allowed = RemoteSetting::current->limit_saveme + VipStatic::BenefitInt(VipBenefit::kRevives);
    const bool isFirst = countAmountUseRevival == 0;
    // With 2 allowed, the offer is made at 0 and 1 revives used and refused at 2.
    if (allowed == 0 || (!isFirst && countAmountUseRevival >= allowed)) return TuChoiHoiSinh();

    FormSaveMe& offer = *Screens().formSaveMe;
    offer.SetGoldHoiSinh(isFirst);
    // The first revive can be had for an ad; later ones only by a player with `kFreeUser` stored.
    offer.QuangCaoHoiSinh->SetActive(isFirst || kFreeUser.Exists());
}

void Done_GameController::WatchAdsToAddturn() {
    ++countAmountUseRevival;
    is_check_time = true;
    Hud().SetMode();
    Screens().Dark_ground_ingame->SetActive(false);
    Screens().formAllButon->Close();
    Screens().formWinCampaign->Close();
}

// --- The countdown

void Done_GameController::CountTimeLost() {
    // The routine subtracts before it shows, so 12 is the first number on screen.
    countDown = kCountDownStart;
    countingTimeLost = true;
    RestartCountDown();
}

void Done_GameController::OffCountTimeSaveMe() {
    // Clearing the flag ends the loop's condition as well, so a restart does nothing until
    // `CountTimeSaveMe` sets it again.
    isCountDown = false;
    IE_TIME_ON_LOST.Stop();
}

void Done_GameController::CountTimeSaveMe() {
    isCountDown = true;
    RestartCountDown();
}

void Done_GameController::CountTimeLost2() {
    countingTimeLost = true;
    // `countDown2` holds the last number shown. One is added to make up for the subtraction: after
    // 7 it restarts from 8 and shows 7 again.
    countDown = countDown2 + 1;
    RestartCountDown();
}

void Done_GameController::OnContinueCountTime() {
    // Does nothing if the count is already running, or if it has reached 0 and the defeat is
    // settled.
    if (countingTimeLost || countDown <= 0) return;
    countingTimeLost = true;
    RestartCountDown();
}

void Done_GameController::RestartCountDown() {
    // Two routines at once would both subtract from `countDown` and run it down at double speed.
    IE_TIME_ON_LOST.Stop();
    IE_TIME_ON_LOST = StartRoutine(CountDownToDefeat());
}

Routine Done_GameController::CountDownToDefeat() {
    // A time scale of 0 ends the routine for good rather than pausing it, so it takes one of the
    // restarting methods to go on.
    while (countDown >= 0 && Time::scale != 0.f && isCountDown) {
        // Paused but alive: the routine looks again each frame and keeps its number.
        if (!countingTimeLost) {
            co_await NextFrame();
            continue;
        }
        Screens().formSaveMe->UpdateCountDownTime(std::to_string(--countDown));
        // The refusal clears `countingTimeLost`, so the loop idles from here and does not count
        // below 0.
        if (countDown == 0) TuChoiHoiSinh();
        countDown2 = countDown;
        co_await Seconds(1.f);
    }
}

// --- The defeat

void Done_GameController::TuChoiHoiSinh() {
    Screens().formSaveMe->Close();
    countingTimeLost = false;
    // Set before the routines below start, because the prompts they call read it.
    stateWinLose = StateWinLose::Lose;
    Hud().Close();
    playerdied = true;
    // Stays on while the results build up; both routines switch it off as their last step.
    Screens().mashShadowInGame->SetActive(true);
    Turn_Off_Fire();

    if (PlayType::IsDaily(Stored::typePlay.Get())) {
        kDefeats.Add(1);
        // Set before `Open`, so that the form already holds the outcome when it opens.
        Screens().formWinChallenger->isVictory = false;
        Screens().formWinChallenger->Open();
    } else if (Playing(PlayType::kBoss)) {
        StartRoutine(wait_for_defeat_boss());
    } else {
        Playing(PlayType::kEndless) ? Screens().formWinCampaign->Open() : Screens().formDefeat->Open();
        StartRoutine(Wait_for_defeat());
    }
}

Routine Done_GameController::wait_for_defeat_boss() {
    Screens().formInGame->bgrNoColor->SetActive(true);
    co_await Seconds(0.1f);

    Screens().formDefeat->Open();
    Show_Prioritize_rate_push_offer();
    kDefeats.Add(1);
    co_await Seconds(0.4f);

    Screens().Dark_ground_ingame->SetActive(true);
    Screens().formDefeat->SetTxtScoreTitle(false);
    // A boss fight is scored by `time_level`, where a campaign defeat shows `campaignScore`.
    Screens().formDefeat->Updatetotal_defeat(std::to_string(time_level));
    co_await Seconds(0.1f);

    Screens().formInGame->bgrNoColor->SetActive(false);
    Screens().formAllButon->OpenButtonOnDefeat();
    Screens().mashShadowInGame->SetActive(false);
}

Routine Done_GameController::Wait_for_defeat() {
    const bool isEndless = Playing(PlayType::kEndless);
    co_await Seconds(0.1f);

    // Endless play gets no prompts after its defeat.
    if (!isEndless) Show_Prioritize_rate_push_offer();
    // Clears the coins of an earlier result; `ShowEndlessResult` sets the amount anew for endless
    // play.
    coinAddOnVictory = 0;
    manageSkeletonPlayer->HideSkeletonAnimationFighter();
    Screens().Dark_ground_ingame->SetActive(true);
    kDefeats.Add(1);
    co_await Seconds(0.9f);

    if (isEndless) {
        // Awaited, so the shadow below is lifted only after the endless result and its buttons are
        // up.
        co_await ShowEndlessResult();
    } else {
        Screens().formDefeat->Updatetotal_defeat(Grouped(campaignScore));
        Stored::Sethighscore(campaignScore);
        co_await Seconds(0.1f);
        Screens().formAllButon->OpenButtonOnDefeat();
    }
    Screens().mashShadowInGame->SetActive(false);
}

Routine Done_GameController::ShowEndlessResult() {
    Screens().PanelGiftEndGame_->Show();
    // The wave in which the ship fell does not count: falling in wave 11 means 10 passed, worth
    // 1400 coins.
    const int wavesPassed = WaveManager::Current->noOfWaveOfThisLevel - 1;
    const StoredInt record = Stored::kHighScore[Stored::kEndlessRecord];
    if (wavesPassed > record.Get()) record.Set(wavesPassed);
    // Sends the best run so far, which may be higher than this one.
    Vek_Interface::Current->LogEventInt("HighestWaveEndless", record.Get());
    // Paid with the record, in one frame, and doubled there for an owner of double coins.
    coinAddOnVictory = Rewards::EndlessCoins(wavesPassed);
    // `BonusCoin` enters only the doubled part here and is not paid out by this line itself.
    Earn_gift::Earn("gold", coinAddOnVictory + FormShopCoin::DoubleOwed(coinAddOnVictory + BonusCoin));
    co_await Seconds(0.1f);

    FormWinCampaign& result = *Screens().formWinCampaign;
    result.Updatetotal_victory(std::to_string(wavesPassed), kTotalIsWave);
    result.UpdateTxtCoin(coinAddOnVictory);
    result.X2AllEndGame(coinAddOnVictory, BonusCoin);
    Screens().formAllButon->OpenButtonOnEndless();
}

}  // namespace hf
