/*
 * Refreshes the home menu each time it opens, and leads from its buttons to the other screens.
 * Open first brings the shop, quest, sale and donation entries up to date, then goes on to the
 * pop-ups that are due if the stored level is above 0. Quest progress is set before the red dot is
 * worked out, because the dot reads the marks on the quest entries. Closing the settings or the
 * update notice calls Open again, so its steps must bear repetition.
 */
#include "meta/home/FormMenuHome.h"

#include <algorithm>

#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/sound/SoundAndMusicController.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/util/ActionHelper.h"
#include "core/util/Numbers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/calendar/FormDailyGift.h"
#include "meta/campaign/FormCampaign.h"
#include "meta/home/FormMenuLevel.h"
#include "meta/home/FormUpdateVersion.h"
#include "meta/packs/FormEarnGiftEachDay.h"
#include "meta/packs/FormSaleFighter.h"
#include "meta/packs/ManagePackCountDownTime.h"
#include "meta/quests/Controller_Each_Quest.h"
#include "meta/quests/FormAchievement.h"
#include "meta/rewards/FormTitleCoinAndGem.h"
#include "meta/shop/FormDonate.h"
#include "meta/shop/FormOffer.h"
#include "platform/Device.h"
#include "services/Vek_Interface.h"
#include "services/remote/RemoteSetting.h"
#include "session/Done_GameController.h"
#include "waves/DataEndlessLevel.h"

namespace hf {
namespace {

namespace Stored = ClassPlayerPreft;

constexpr StoredInt kMonthPackOffered{"OpenPack30ngay"};
// The levels to clear before the fighter sale and the 30-day pack are offered, and how many donations there are.
constexpr int kOffersFromLevel = 4, kDonations = 3;

// Both managers must exist before a method of this form runs.
ManagerUIHome& Home() { return *ManagerUIHome::current; }
ManageUIAllScene& Shared() { return *ManageUIAllScene::current; }

}  // namespace

void FormMenuHome::Open() {
    FormBase::Open();
    Shared().formOffer->UpdateShowBigOfferBtn();
    SetProgressForAllQuest();
    SetSaleState();
    CheckToShowNotificationAchievement();
    ShowBtnDonate_Menu();
    // The raid unlocks at the threshold itself: with a threshold of 5, level 4 shows Lock and
    // level 5 shows UnLock.
    DailyRaidBoss->picture = Stored::LevelName.Get() < Stored::LvShowDailyChallenger.Get() ? Lock : UnLock;
    note->SetActive(Time1->text.empty() || Time2->text.empty());
    for (int fighter = 0; fighter < kFighterCount; ++fighter) Stored::SetIndexTempSkin(fighter, 0);
    Timers().CapNhatGoiSub();
    if (Stored::LevelName.Get() > 0) OpenDuePopups();
}

// The calendar of a new day stands alone; on other openings the fighter sale and the 30-day pack have their turn.
void FormMenuHome::OpenDuePopups() {
    if (Stored::TutorialNextLevel.Exists() || Stored::LevelName.Get() >= 2) ShowVersionUpdate();
    Home().formDailyGift->Set_gold_daily();
    // A new day takes the unclaimed tasks away.
    if (Home().formDailyGift->isOpened) {
        // Open worked out progress and the red dot before the calendar came up, so both are done
        // again here; the return then skips the offers.
        SetProgressForAllQuest();
        return CheckToShowNotificationAchievement();
    }

    const bool hasOffers = Stored::LevelName.Get() >= kOffersFromLevel;
    GOLDEN_PACK->SetActive(hasOffers);
    if (hasOffers) {
        // Written only when absent, so a value already stored under this key is kept.
        if (!kMonthPackOffered.Exists()) kMonthPackOffered.Set(1);
        Home().formSaleFighter->SaleFighter();
        Home().formEarnGiftEachDay->AutoOpenFromFormMenuHome();
    }
    Timers().SetText();
}

void FormMenuHome::ShowVersionUpdate() const {
    // The flag is cleared before the versions are compared, so one check uses it up even if no
    // notice follows.
    if (!Stored::IsCheckUpdateVersion.Get()) return;
    Stored::IsCheckUpdateVersion.Set(false);
    const RemoteSetting& remote = *RemoteSetting::current;
    const float newest = ActionHelper::IsIOS() ? remote.versionIOS : remote.versionAndroid;
    const auto running = ParseFloat(Device::AppVersion());
    // A version text that doesn't parse gives no notice. With 1.5 as the newest, a running 1.4
    // opens the form and a running 1.5 doesn't.
    if (running && newest > *running && !Home().formUpdateVersion->isShowUpdate) Home().formUpdateVersion->Open();
}

void FormMenuHome::SetSaleState() const {
    const Vek_Interface& services = *Vek_Interface::Current;
    SaleOff->SetActive(services.SaleState);
    if (services.SaleState) percent->text = DecimalText(services.propo_sale);
}

void FormMenuHome::SetProgressForAllQuest() const {
    for (const auto& quest : QuestsType1) quest->SetProgress();
    for (const auto& quest : QuestsType2) quest->SetProgress();
}

// It reads the entries as their last refresh left them.
void FormMenuHome::CheckToShowNotificationAchievement() {
    Check1_achie = std::ranges::any_of(Get1, [](const Ref<Object>& mark) { return mark && mark->IsActive(); });
    Check2_daily = false;
    // Marks and entries are paired by index, and the shorter list sets the end: with 4 marks and 3
    // entries, the last mark isn't read. A null mark counts as not showing.
    for (std::size_t i = 0; i < Get2.size() && i < QuestsType2.size(); ++i) {
        Check2_daily = Check2_daily || (Get2[i] && Get2[i]->IsActive() && QuestsType2[i]->object.IsActive());
    }
    chamdo->SetActive(Check1_achie || Check2_daily);
}

void FormMenuHome::ShowBtnDonate_Menu() const {
    // Counts of 0 to 2 keep the button; at 3 it goes, even though the ShowBtnDonate key still
    // exists.
    ButonDonate_Menu->SetActive(Stored::ShowBtnDonate.Exists() && Stored::currentDonate.Get() < kDonations);
}

void FormMenuHome::AutoSelect() const {
    // This stops the home music and background but leaves the currency bar open, so the bar is
    // closed separately below.
    Home().formMenuLevel->Close();
    Home().formCampaign->Open();
    CurrencyBar()->Close();
    Sounds().PlaySound(Sfx::kClick);
    controller->Default_State();
    // The exchange reads the flag and clears it in one step, so a request for endless mode is
    // honoured once.
    if (std::exchange(DataEndlessLevel::Current->isGoToEndlessWhenWin, false)) Home().formCampaign->PressEndlessBtn();
}

void FormMenuHome::OpenShopIAP(int noOfShop) const {
    // Hides the object directly, so the form's Close doesn't run.
    object.SetActive(false);
    OpenShopTab(noOfShop);
}

void FormMenuHome::OpenAchievement() {
    Sounds().PlaySound(Sfx::kClick);
    Home().formAchievement->Open();
    Close();
}

void FormMenuHome::OpenEachOffer() const {
    Shared().formOffer->OpenEachOffer();
    notifiCheckOffer->SetActive(false);
}

void FormMenuHome::OpenGoldernPack() {
    Close();
    Home().formEarnGiftEachDay->Open();
}

void FormMenuHome::OpenSaleFighter() const { Home().formSaleFighter->Open(); }
void FormMenuHome::ShowDonate() const { Shared().formDonate->ShowDonate(); }

}  // namespace hf
