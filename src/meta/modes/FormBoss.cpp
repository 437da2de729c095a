/*
 * Runs the boss menu: it opens bosses by campaign progress, lets the player browse them and starts
 * a fight at one of three difficulties. The stored showing_boss is the shared choice: it is
 * written first, and OpenBoss then redraws the arrows, panels, name, pager and difficulty cards
 * from it. A tap, an arrow and a page change all end in that redraw and differ in how the row of
 * buttons moves. Unlock_Boss has to set the panels before CanPlay is asked, because an easy fight
 * depends on the open panel being active.
 */
#include "meta/modes/FormBoss.h"

#include <algorithm>

#include "bosses/BossCatalogue.h"
#include "core/screens/ManagerUIHome.h"
#include "core/sound/SoundAndMusicController.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/texts/LocalizationManager.h"
#include "core/util/Numbers.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "meta/campaign/FormCampaign.h"
#include "meta/campaign/ScripUnLockBossAndEndLessMode.h"
#include "meta/rewards/FormLock.h"
#include "services/Vek_Interface.h"
#include "session/Done_GameController.h"
#include "session/Rewards.h"

namespace hf {
namespace {

namespace Stored = ClassPlayerPreft;

// Each value is both the index of its card and the number of stars needed to play it.
constexpr int kEasy = 0, kMedium = 1, kHard = 2;
// The row stays put while one of so many bosses at either end is chosen.
constexpr int kBossesAtRowEnd = 5;

}  // namespace

void FormBoss::OnCreate() {
    FormBase::OnCreate();
    Unlock_Boss();
    // The stored choice indexes the panels, so it is brought into 0 to 14 before the pager can
    // report a page.
    Stored::showing_boss.Set(std::clamp(Stored::showing_boss.Get(), 0, total_num_boss - 1));
    chosenBoss->pageChanged.Connect(this, [this](int page) {
        // The page also changes when it follows a choice made another way.
        if (page != Stored::showing_boss.Get()) Chon_Boss(page);
    });
}

void FormBoss::Unlock_Boss() {
    // Integer division counts whole groups of levels: at four levels to a boss, level 11 gives 2
    // and opens bosses 0 and 1. The cap keeps the loop within the panels.
    const int opened = std::min(Stored::LevelName.Get() / kLevelsEachBoss, total_num_boss);
    if (opened > 0) Stored::level_boss_open.Set(opened);
    for (int boss = 0; boss < opened; ++boss) {
        const BossPanel& panel = typeboss_2_type[boss];
        panel.locked->SetActive(false);
        panel.open->SetActive(true);
        for (const auto& look : panel.looks) look->color = kWhite;
    }
}

void FormBoss::Open() {
    FormBase::Open();
    controller->MainCamera->SetActive(true);
    Stored::typePlay.Set(PlayType::kBoss);
    Chon_Boss(0);
    chosenBoss->GoTo(0, false);
    Sounds().PlaySound(Sfx::kClick);
    Sounds().PlayInGameMusic(Music::kModeMenus);
}

void FormBoss::Close() {
    FormBase::Close();
    Sounds().PlaySound(Sfx::kClick);
    ManagerUIHome::current->formCampaign->Open();
    Stored::typePlay.Set(PlayType::kCampaign);
    Sounds().StopInGameMusic(Music::kModeMenus);
}

// --- Browsing

void FormBoss::Chon_Boss(int noboss) {
    Vek_Interface::Current->showRankMode = "Boss";
    OpenEachBoss(noboss);
    // A slide still running would go on moving the row after Reveal has placed it.
    slide.Kill();
    listBtnBoss->Reveal(*typeboss_2_type[noboss].frame);
}

void FormBoss::OpenEachBoss(int a) {
    Stored::showing_boss.Set(a);
    OpenBoss();
}

// Has no range check of its own; OpenBoss hides the arrow that would step past either end.
void FormBoss::StepBoss(int direction) {
    OpenEachBoss(Stored::showing_boss.Get() + direction);
    MoveGroupBoss(direction);
}

void FormBoss::MoveGroupBoss(int direction) {
    const int boss = Stored::showing_boss.Get();
    // The stored boss is already the new one. Of 15 bosses, stepping forward to 4 leaves the row
    // alone and to 5 moves it; stepping back to 10 leaves it alone and to 9 moves it.
    if (direction > 0 ? boss < kBossesAtRowEnd : boss >= total_num_boss - kBossesAtRowEnd) return;
    // Finishing the last slide first keeps quick taps from losing ground. The view holds the row within its ends.
    slide.Kill(true);
    Object& row = *listBtnBoss->content;
    slide = Tween::MoveLocalX(row, row.LocalPosition().x - float(direction) * buttonPitch, 0.2f);
}

void FormBoss::OpenBoss() {
    const int shown = Stored::showing_boss.Get();
    nextBTN->SetActive(shown + 1 != total_num_boss);
    previousBTN->SetActive(shown != 0);
    for (int boss = 0; boss < total_num_boss; ++boss) {
        typeboss_2_type[boss].root->SetActive(boss == shown);
        typeboss_2_type[boss].frame->SetActive(boss == shown);
    }
    txtNameOfBoss->text = Tr(BossById(shown).nameKey);
    // If this changes the page, the handler from OnCreate finds it equal to the stored boss and
    // does not choose it again.
    chosenBoss->GoTo(shown);
    ShowDifficulties(shown);
}

// With one star, easy shows its star, medium is playable with the first-win bonus, and hard stays
// locked.
void FormBoss::ShowDifficulties(int boss) const {
    for (const int difficulty : {kEasy, kMedium, kHard}) {
        const DifficultyCard& card = difficulties[difficulty];
        const bool isWon = Stars(boss) > difficulty;
        card.star->SetActive(isWon);
        card.FirstBonus->SetActive(!isWon);
        card.coin->text = Grouped(Rewards::BossCoins(boss, difficulty, !isWon));
        card.lock->SetActive(!CanPlay(boss, difficulty));
    }
}

// --- Starting a fight

int FormBoss::Stars(int boss) const { return boss < Stored::level_boss_open.Get() ? Stored::GetStarBoss(boss) : 0; }

bool FormBoss::CanPlay(int boss, int difficulty) const {
    return difficulty == kEasy ? typeboss_2_type[boss].open->IsActive() : Stars(boss) >= difficulty;
}

bool FormBoss::FightOrExplain(int difficulty, const std::string& whyNot) {
    const int boss = Stored::showing_boss.Get();
    if (!CanPlay(boss, difficulty)) {
        dark_background->SetActive(true);
        ManagerUIHome::current->formLock->OpenAndSetText(whyNot);
        return false;
    }
    // The difficulty is stored before the level is chosen, since the level code carries just the
    // boss.
    Stored::difficulty.Set(difficulty);
    controller->luachontenman(LevelCode::kFirstBoss + boss);
    return true;
}

void FormBoss::Press_Easy() {
    // The inverse of Unlock_Boss: boss 2 needs level 4 * 3 = 12, and 12 / 4 = 3 opens bosses 0 to
    // 2.
    const int level = kLevelsEachBoss * (Stored::showing_boss.Get() + 1);
    if (FightOrExplain(kEasy, Tr("LockingEase") + std::to_string(level) + Tr("ToUnlock"))) kBossModeUnlocked.Set(1);
}

void FormBoss::PressMedium() { FightOrExplain(kMedium, Tr("LockingMedium")); }

void FormBoss::PressHard() { FightOrExplain(kHard, Tr("LockingHard")); }

}  // namespace hf
