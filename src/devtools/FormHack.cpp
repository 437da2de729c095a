/*
 * Runs a developer panel that edits stored progress, currency and switches. `HackLV1` counts up to
 * enabling a second button, and `HackLv2` counts on that one up to opening the panel with fresh
 * values. `Hack_Ok` stores the typed numbers, then the switches, and redraws from what was stored.
 * `FormHackDailyChallenger` has no such confirmation: its toggles are stored as they change, and
 * `UpdateStatus` then reads them back.
 */
#include "devtools/FormHack.h"

#include <fmt/format.h>

#include "bosses/BossCatalogue.h"
#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/screens/ManagerUIIngame.h"
#include "core/sound/SoundAndMusicController.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/state/DeveloperKeys.h"
#include "core/state/SessionState.h"
#include "core/util/ActionHelper.h"
#include "devtools/TypedNumber.h"
#include "engine/ui/Text.h"
#include "meta/campaign/ScripUnLockBossAndEndLessMode.h"
#include "meta/modes/FormBoss.h"
#include "meta/packs/ManagePackCountDownTime.h"
#include "meta/rewards/FormTitleCoinAndGem.h"
#include "meta/vip/VipStatic.h"
#include "session/Done_GameController.h"
#include "session/Tags.h"
#include "session/fighter/FighterData.h"
#include "session/fighter/PlayerTranformPosition.h"
#include "session/hud/UIGameplayManager.h"

namespace hf {
namespace {

namespace Stored = ClassPlayerPreft;

constexpr StoredFlag kShowsFps{"ShowFps"}, kShowsTest{"ShowTestLvOrBoss"}, kShowsLog{"HackReport"};
constexpr StoredFlag kShowsWin{"HackWin_Btn"}, kShowsImmortal{"HackBatTu"};
// Nothing writes this, so its toggle always starts off.
constexpr StoredFlag kSkipsModeTutorials{"HacktutorialBossEndless"};

constexpr int kUnlockSound = 8;
constexpr int kDailyDifficulties = 10, kMostCards = 1'000'000;

void UnlockAll() {
    Stored::LevelName.Set(kCampaignLevelCount - 1);
    for (int level = 0; level < kCampaignLevelCount; ++level) {
        Stored::kHardClears[level].Set(1);
        Stored::kHellClears[level].Set(1);
    }
    // Three stars for each level. The total is set rather than added, so unlocking again does not
    // raise it.
    Stored::Star_Campaign.Set(3 * kCampaignLevelCount);
}

}  // namespace

void FormHack::OnCreate() {
    FormBase::OnCreate();
    if (NameScene() != TypeScene::GameplayScene) return;
    HackSpawRocket->SetActive(kShowsWin.Get());
    HackB->interactable = kShowsWin.Get();
    HackBt->SetActive(kShowsImmortal.Get());
}

void FormHack::OnStart() {
    if (NameScene() == TypeScene::HomeScene) Invoke("UpdateTextHack", 4.f, [this] { UpdateTextHack(); });
    UpdateHack();
}

void FormHack::HackLV1() {
    // The match is exact: one press beyond `kFirstTaps` disables the second button again.
    // `Hack_Ok` sets the count back to zero.
    hack2->interactable = ++hackLv_1 == kFirstTaps;
    if (hack2->interactable) Sounds().PlaySound(kUnlockSound);
}

void FormHack::HackLv2() {
    // Only the press that reaches `kSecondTaps` opens the panel; further ones do nothing until
    // `Hack_Ok` resets the count.
    if (++hackLv_2 != kSecondTaps) return;
    // OK stores these, so they must not be stale.
    goldhack->text = std::to_string(Stored::gold.Get());
    gemHack->text = std::to_string(Stored::gem.Get());
    // The stored level counts from 0 and the field from 1, so a stored 4 shows as 5.
    // `ApplyNumbers` subtracts the one again.
    levelhack->text = std::to_string(Stored::LevelName.Get() + 1);
    panelHack->SetActive(true);
    ActionHelper::DestroyMrec();
}

void FormHack::UpdateHack() const {
    ShowFpstxt->SetActive(kShowsFps.Get());
    Reportter->SetActive(kShowsLog.Get());
    Report->SetOn(kShowsLog.Get());
    ShowTestLvOrBoss->SetOn(kShowsTest.Get());
    if (Test) Test->SetActive(kShowsTest.Get());
    HacktutorialBossEndless->SetOn(kSkipsModeTutorials.Get());
    HackTestBoss->SetOn(kTestsBosses.Get());

    // What counts is that the key exists, whatever its value.
    const bool hasCheated = kHasCheated.Exists();
    Lv_ShowRate->object.SetActive(hasCheated);
    if (const auto ingame = ManagerUIIngame::current) ingame->uiGameplayManager->txtWave->object.SetActive(hasCheated);
    panelHackDailyChallenger->SetActive(hasCheated);

    HackTime->SetOn(kUsesDeviceClock.Get());
    EnableMediation->SetOn(kEnableMediation.Get());
}

void FormHack::Hack_Ok() {
    // Set before the numbers are checked, so an attempt with a bad number is marked too.
    kHasCheated.Set(true);
    hackLv_1 = hackLv_2 = 0;
    // A bad number leaves the panel open, with the switches not yet stored.
    if (!ApplyNumbers()) return;
    ApplySwitches();

    UpdateTextHack();
    if (const auto bar = CurrencyBar()) bar->UpdateGold();
    if (const auto home = ManagerUIHome::current) home->formBoss->Unlock_Boss();
    panelHack->SetActive(false);
    // Comes after the storing, since it reads the stored flags and not the panel's fields.
    UpdateHack();
}

// Checks and stores one field at a time, in this order. The first bad one ends the work with
// false: those before it stay stored, and those after it are not read.
bool FormHack::ApplyNumbers() const {
    const auto cards = TypedNumber(*countCard, "number of cards", -kMostCards, kMostCards);
    if (!cards) return false;
    kShowsFps.Set(ShowFps->IsOn());
    // The typed number is a change to each fighter's count and not a new total, which is why it
    // may be negative.
    for (const InfoFighter& fighter : FighterData::Records()) fighter.SetCountCard(fighter.GetCountCard() + *cards);
    if (ShowTestLvOrBoss->IsOn()) kShowsTest.Set(true);

    const auto gold = TypedNumber(*goldhack, "amount of coins");
    if (!gold) return false;
    Stored::gold.Set(*gold);

    const auto level = TypedNumber(*levelhack, "level", 1, kCampaignLevelCount + 1);
    if (!level) return false;
    // The stars follow the change in level, so this must run before the new level is stored. With
    // 4 stored and 8 typed it adds 7 - 4 = 3; with 3 typed it takes away 2.
    Stored::Star_Campaign.Add(*level - 1 - Stored::LevelName.Get());
    Stored::LevelName.Set(*level - 1);

    const auto gems = TypedNumber(*gemHack, "amount of gems");
    if (!gems) return false;
    Stored::gem.Set(*gems);

    // Off removes the key instead of storing a zero. The controller is told as well, so the
    // running game follows at once.
    isNewXacSuat->IsOn() ? kNewDropRoll.Set(1) : kNewDropRoll.Delete();
    controller->isNewProbability = isNewXacSuat->IsOn();

    const auto chance = TypedNumber(*XacSuatBP, "drop chance");
    if (chance) Stored::xSBP.Set(*chance);
    return chance.has_value();
}

void FormHack::ApplySwitches() const {
    kShowsLog.Set(Report->IsOn());
    kUsesDeviceClock.Set(HackTime->IsOn());
    kEnableMediation.Set(EnableMediation->IsOn());
    kShowsWin.Set(HackWin->IsOn());
    kShowsImmortal.Set(HackBatTu->IsOn());
    // Runs after `ApplyNumbers`, so it replaces the level and stars that were typed.
    if (Unlock_all->IsOn()) UnlockAll();
    // One toggle decides both modes, and switching it off locks them again.
    kEndlessModeUnlocked.Set(HacktutorialBossEndless->IsOn());
    kBossModeUnlocked.Set(HacktutorialBossEndless->IsOn());
    kTestsBosses.Set(HackTestBoss->IsOn());
}

void FormHack::UpdateTextHack() const {
    using namespace VipBenefit;
    using VipStatic::BenefitFloat, VipStatic::BenefitInt;
    Lv_ShowRate->text = fmt::format(
        "Level Show Rate: {}__Coins x {}__Gems + x {}__ buy Lucky wheel x {}__SuperPower Time All = {}__ Atk x "
        "{}__Time Shield = {}__",
        Timers().RandomRate, BenefitFloat(kCoins), BenefitFloat(kGems), BenefitFloat(kWheelPrice),
        BenefitInt(kPowerSeconds) + 9, BenefitFloat(kAttack), BenefitInt(kShieldSeconds) + 20);
}

void FormHack::ToggleImmortal() const {
    // To enemies and their shots, a ship with the shield's tag is a shield.
    std::string& tag = PlayerTranformPosition::Current->object.tag;
    tag = tag == Tag::kShield ? Tag::kPlayer : Tag::kShield;
}

void FormHackDailyChallenger::OnCreate() {
    FormBase::OnCreate();
    UpdateStatus();
}

void FormHackDailyChallenger::UpdateStatus() const {
    // The typed boss and difficulty are stored only while this flag is set. Clearing it leaves the
    // last ones stored.
    if (kHasChosenBoss.Get()) {
        HackChosenBoss->SetOn(true);
        const auto boss = TypedNumber(*ID_Boss, "boss", 0, kBossCount - 1);
        if (!boss) return;
        Stored::TypeBossHackDailyChalenger.Set(*boss);
        // Ten difficulties allow 0 to 9.
        const auto difficulty = TypedNumber(*difficult, "difficulty", 0, kDailyDifficulties - 1);
        if (!difficulty) return;
        Stored::difficultbossHackChalenger.Set(*difficulty);
    }
    if (kPlaysDailyFreely.Get()) HackPlayChallenger->SetOn(true);
}

void FormHackDailyChallenger::ValueChangeHackChosenBoss() const {
    // Stored first, because `UpdateStatus` looks at the flag and not at the toggle.
    kHasChosenBoss.Set(HackChosenBoss->IsOn());
    UpdateStatus();
}

void FormHackDailyChallenger::ValueChangeHackPlayChallenger() const {
    kPlaysDailyFreely.Set(HackPlayChallenger->IsOn());
    UpdateStatus();
}

}  // namespace hf
