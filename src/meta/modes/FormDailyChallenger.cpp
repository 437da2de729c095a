/*
 * Shows the day's boss, the next run and its reward, and starts that run free or paid. Open turns
 * the stored count of runs into a page through ShowRun, which stores the run in typeResult before
 * ShowGift works out the amounts. The start methods store typeResult again and then choose the
 * level.
 */
#include "meta/modes/FormDailyChallenger.h"

#include <algorithm>

#include "bosses/BossCatalogue.h"
#include "core/screens/ManagerUIHome.h"
#include "core/screens/Shown.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/state/SessionState.h"
#include "core/texts/LocalizationManager.h"
#include "core/util/Numbers.h"
#include "engine/ui/Text.h"
#include "meta/home/FormMenuHome.h"
#include "meta/modes/BossPortrait.h"
#include "meta/modes/FormNotificationForDailyChallenger.h"
#include "services/packs/DailyRuns.h"
#include "session/Done_GameController.h"
#include "session/results/InfoGiftDailyChalenger.h"

namespace hf {
namespace {

using namespace ClassPlayerPreft;

}  // namespace

void FormDailyChallenger::Open() {
    const ManagerUIHome& home = *ManagerUIHome::current;
    // Returning before FormBase::Open leaves the home menu in place behind the notice.
    if (LevelName.Get() < LvShowDailyChallenger.Get()) {
        home.formNotificationForDailyChallenger->SetText(Tr("LockModeRaidBoss"));
        home.formNotificationForDailyChallenger->Open();
        return;
    }
    FormBase::Open();
    home.formMenuHome->Close();
    boss->Show(IDBossChallenger.Get());
    txtNameOfBoss->text = Tr(BossById(IDBossChallenger.Get()).nameKey);
    // The day's first count comes from the remote configuration, and may be anything.
    ShowRun(std::clamp(CountTimePlayDailyChallenger.Get(), 0, kRunsEachDay));
}

// Takes 0 to 3. Run 3 means the day is used up: it has a description but no play button.
void FormDailyChallenger::ShowRun(int run) {
    ShowOnly(description, run);
    ShowOnly(buttonsPlay, run);
    for (const auto& mark : SymBolX2) mark->SetActive(run == 1);
    for (const auto& mark : SymbolX4) mark->SetActive(run == 2);
    for (int paid = DailyRun::kDoubled; paid <= DailyRun::kFourfold; ++paid) {
        // The doubled run is the first paid one, so its price has index 0.
        paidRunPrices.at(paid - 1)->SetActive(!DailyRun::Owed(paid));
    }
    playVsBoss->SetActive(run < kRunsEachDay);
    // With no run left, typeResult and the stored reward stay as they were.
    if (run == kRunsEachDay) return;
    typeResult.Set(run);
    ShowGift();
}

void FormDailyChallenger::Close() {
    FormBase::Close();
    ManagerUIHome::current->formMenuHome->Open();
}

void FormDailyChallenger::ShowGift() {
    // Works out the stored amounts that the three labels then read.
    InfoGiftDailyChalenger::Current->SetGiftDailyChalenger();
    txtCoin->text = Grouped(coinDailyChalenger.Get());
    txtGem->text = Grouped(gemDailyChalenger.Get());
    txtCard->text = Grouped(cardDailyChalenger.Get());
}

void FormDailyChallenger::StartFree() {
    typeResult.Set(0);
    // The base method is called because this class's own Close would bring the home menu back.
    FormBase::Close();
    controller->luachontenman(LevelCode::kDaily);
}

// A run that was paid for and has not begun is started, not sold again.
void FormDailyChallenger::BuyIAPX2() {
    DailyRun::StartOrBuy(DailyRun::kDoubled, [this] { StartPaid1(); });
}

void FormDailyChallenger::BuyIAPX4() {
    DailyRun::StartOrBuy(DailyRun::kFourfold, [this] { StartPaid2(); });
}

// Leads to the choice of a fighter, not straight to the raid. The run is stored first, since that
// screen reads it to choose between normal and transformed fighters.
void FormDailyChallenger::StartPaid(int run) {
    typeResult.Set(run);
    controller->luachontenman(LevelCode::kDailyChosenFighter);
    FormBase::Close();
}

}  // namespace hf
