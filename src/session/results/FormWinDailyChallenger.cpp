/*
 * Shows the result of the daily challenge and offers the next, better-paid run. Earn pays a win
 * from the stored amounts; Open fills in the texts and the same amounts, hides the rewards and
 * buttons, and leaves their timed appearance to Reveal. The stored typeResult decides the offer:
 * the doubled run after the free one, the fourfold run after the doubled one, and none after the
 * fourfold. A purchase ends in StartPaidRun, which stores the new run with its reward and leaves
 * for home.
 */
#include "session/results/FormWinDailyChallenger.h"

#include <algorithm>

#include "core/screens/ManagerUIIngame.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/state/Earn_gift.h"
#include "core/state/SessionState.h"
#include "core/texts/LocalizationManager.h"
#include "core/util/Numbers.h"
#include "engine/base/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/packs/DailyRuns.h"
#include "services/packs/Pack.h"
#include "session/Done_GameController.h"
#include "session/fighter/FighterData.h"
#include "session/results/FormAllButon.h"
#include "session/results/InfoGiftDailyChalenger.h"

namespace hf {
namespace {

namespace Stored = ClassPlayerPreft;

void Caption(Text& caption, const char* factor, int run) {
    caption.text = DailyRun::Owed(run) ? factor : factor + ("   " + Pack::Find(DailyRun::kPackOf[run])->PriceLabel());
}

// The later a fighter, the rarer its card.
const InfoFighter& RandomTypeCard() {
    constexpr int kPercentBelow[] = {20, 40, 58, 73, 85, 94, 100};
    // The limits are running sums, so the cards have chances of 20, 20, 18, 15, 12, 9 and 6
    // percent. A roll of 19 gives record 0; a roll of 40 is not below 40 and gives record 2.
    return FighterData::Records().at(std::ranges::upper_bound(kPercentBelow, Random::Range(0, 100)) - kPercentBelow);
}

}  // namespace

void FormWinDailyChallenger::Open() {
    const int run = Stored::typeResult.Get();
    ShowOffer(run);
    SetGift();
    ManagerUIIngame::current->mashShadowInGame->SetActive(false);
    FormBase::Open();
    SetFirstShow();
    StartRoutine(Reveal(run));
}

void FormWinDailyChallenger::SetNameBoss(const std::string& nameBoss) const {
    const int run = Stored::typeResult.Get();
    // For a stored type outside the daily runs the line keeps its text.
    if (run < DailyRun::kFree || run > DailyRun::kFourfold) return;
    yourRewardWin->text = Tr("beaten1") + "<color=red>" + nameBoss + "</color>" + Tr("beaten2");
}

void FormWinDailyChallenger::ShowOffer(int run) const {
    // Nothing is left to sell after the fourfold run, so the badges are not touched either.
    if (run == DailyRun::kFourfold) {
        dix->text = DixDefeat->text = Tr("ComeBacktomorrow");
        yourRewardDefeat->text = dix2->text = "";
        return;
    }
    // Fills the lines of a win and of a loss alike; SetFirstShow then leaves only one set visible.
    dix->text = yourRewardDefeat->text = Tr(run == DailyRun::kFree ? "Playagain2" : "Playagain4");
    dix2->text = DixDefeat->text = Tr(run == DailyRun::kFree ? "ThisTimeYouWillGetX2" : "ThisTimeYouWillGetX4");
    for (const auto& badge : allX2) {
        badge->text = run == DailyRun::kFree ? "x2" : "x4";
        badge->object.Parent()->SetActive(!isVictory);
    }
}

void FormWinDailyChallenger::SetGift() const {
    txtCoin->text = Grouped(Stored::coinDailyChalenger.Get());
    txtGem->text = Grouped(Stored::gemDailyChalenger.Get());
    txtCard->text = Grouped(Stored::cardDailyChalenger.Get());
}

void FormWinDailyChallenger::Earn() const {
    const InfoFighter& drawn = RandomTypeCard();
    // The picture is set together with the payment, because each call draws anew: the card that
    // Reveal uncovers has to be the one whose count goes up below.
    imgCard->picture = drawn.spriteCard();
    Earn_gift::Earn("gold", Stored::coinDailyChalenger.Get());
    Earn_gift::Earn("gem", Stored::gemDailyChalenger.Get());
    drawn.SetCountCard(drawn.GetCountCard() + Stored::cardDailyChalenger.Get());
}

void FormWinDailyChallenger::SetFirstShow() const {
    titleText->text = ToUpper(Tr(isVictory ? "Victory" : "Defeat"));
    imgWin->SetActive(isVictory);
    imgLost->SetActive(!isVictory);
    for (const auto& line : {yourRewardWin, dix, dix2}) line->object.SetActive(isVictory);
    for (const auto& line : {yourRewardDefeat, DixDefeat}) line->object.SetActive(!isVictory);
    for (const auto& later : {AllVic, btnx2, btnX4, Ref<Object>(imgCard->object)}) later->SetActive(false);
}

Routine FormWinDailyChallenger::Reveal(int run) const {
    // A win waits 3.5 seconds longer while the fighter leaves, so its card is uncovered after
    // 6.132 seconds, and that of a loss after 2.632.
    if (isVictory) {
        co_await Seconds(3.f);
        controller->MoveFighterVictory();
        controller->Turn_Off_Fire();
        co_await Seconds(0.5f);
    }
    co_await Seconds(0.1f);
    AllVic->SetActive(true);
    co_await Seconds(0.4f);
    animationCard->SetActive(true);
    co_await Seconds(2.132f);
    animationCard->SetActive(false);
    imgCard->object.SetActive(true);
    ManagerUIIngame::current->formAllButon->OpenInDailyChalenger();
    Caption(*captionX2, "x2", DailyRun::kDoubled);
    Caption(*captionX4, "x4", DailyRun::kFourfold);
    // Each paid run is offered only straight after the one before it, so at most one of the two
    // buttons shows.
    btnx2->SetActive(run == DailyRun::kFree);
    btnX4->SetActive(run == DailyRun::kDoubled);
}

// As on the menu, a run that was paid for and has not begun is started, not sold again.
void FormWinDailyChallenger::BuyIAPX2() {
    DailyRun::StartOrBuy(DailyRun::kDoubled, [this] { PaidX2(); });
}
void FormWinDailyChallenger::BuyIAPX4() {
    DailyRun::StartOrBuy(DailyRun::kFourfold, [this] { PaidX4(); });
}
void FormWinDailyChallenger::PaidX2() { StartPaidRun(DailyRun::kDoubled, NextStep::kFirstPaidDaily); }
void FormWinDailyChallenger::PaidX4() { StartPaidRun(DailyRun::kFourfold, NextStep::kSecondPaidDaily); }

void FormWinDailyChallenger::StartPaidRun(int run, int nextStep) {
    Close();
    // The order matters: SetGiftDailyChalenger reads the stored type to choose the reward, and the
    // next step has to be stored before the session is left for home.
    Stored::typeResult.Set(run);
    InfoGiftDailyChalenger::Current->SetGiftDailyChalenger();
    Stored::Nextlevel.Set(nextStep);
    controller->HomeBtn();
}

}  // namespace hf
