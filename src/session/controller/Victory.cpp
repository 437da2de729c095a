/*
 * Records a victory, pays for it and leads to the results. ShowVictory ends the wave, then picks
 * by mode what is recorded and which routine waits for the last effects before the result screen
 * opens. For the campaign and boss modes the record sets coinAddOnVictory, and PayVictory runs
 * twice: at once, and again from ShowVictoryReward for coins picked up in between.
 * coinsPaidOnVictory links the two calls, so that each pays just the difference. Endless goes
 * through TuChoiHoiSinh, and a daily win through formWinChallenger.
 */
#include <spdlog/spdlog.h>

#include <array>

#include "core/state/Earn_gift.h"
#include "core/util/Numbers.h"
#include "meta/packs/ThirtyDayPack.h"
#include "meta/shop/FormShopCoin.h"
#include "meta/tutorials/TutorialNextLevel.h"
#include "services/Vek_Interface.h"
#include "services/ads/Vek_Ad.h"
#include "session/Rewards.h"
#include "session/controller/Shared.h"
#include "session/fighter/Done_DestroyByContact1.h"
#include "session/fighter/PlayerControll.h"
#include "session/results/FormAllButon.h"
#include "session/results/FormShowVictoryStep1.h"
#include "session/results/FormWinCampaign.h"
#include "session/results/FormWinDailyChallenger.h"
#include "session/results/PanelGiftEndGame.h"
#include "waves/WaveManager.h"

namespace hf {

using namespace controller;

namespace {

// The counters of quests and daily tasks. The arrays are by difficulty.
constexpr int kNewLevelsQuest = 1, kCampaignWinsQuest = 2, kBossModeWinsQuest = 4, kBossesQuest = 5;
constexpr int kCampaignWinsTask = 100, kBossModeWinsTask = 101;
// Indexed by difficulty from 0 to 2, so difficulty 1 counts for quest 7 and task 110. The at()
// calls throw for a value outside that range.
constexpr std::array kFirstBossWinQuests{6, 7, 8}, kBossWinTasks{103, 110, 111};

// A boss's death, and its shower of drumsticks, get more time than a hen's.
constexpr float kWaitAfterBoss = 6.f, kWaitAfterWave = 4.f;

void Count(std::initializer_list<int> quests) {
    for (const int quest : quests) Stored::SetAddQuest(quest, 1);
}

// Levels count from 0 here, so the boss levels are 0, 2, 3, 7, 11 and so on.
bool EndsWithBoss(int level) { return level == 0 || level == 2 || (level + 1) % 4 == 0; }

// The first three levels pay for a replay only on hard.
bool PaysForReplay(int level, int difficulty) { return level >= 3 || difficulty == Difficulty::kHard; }

// Each first clear gives a star and is marked by its difficulty; just a clear that is neither hard
// nor hell raises LevelName and counts as a new level.
void RecordFirstClear(int level, int difficulty) {
    Stored::Star_Campaign.Add(1);
    if (difficulty == Difficulty::kHell) return Stored::Setllevel_name_hell(level);
    if (difficulty == Difficulty::kHard) return Stored::Setlevel_name_hard(level);
    Stored::LevelName.Add(1);
    Count({kNewLevelsQuest});
    Vek_Interface::Current->LogLevel(level + 1);
}

}  // namespace

int Done_GameController::Addmonney(bool isNew) {
    isCheckNewLevelToAddCoin = isNew;
    return Addmonney(isNew, Stored::difficulty.Get());
}

// Works out the amount and neither stores nor pays it; the payment is left to PayVictory.
int Done_GameController::Addmonney(bool isNew, int difficulty) {
    return Rewards::CampaignCoins(Stored::mandangchon.Get(), difficulty, isNew, ThirtyDayPack::kOwned.Exists());
}

void Done_GameController::ShowVictory() {
    // A trial of a skin ends here: it goes home after the wait, with nothing recorded or paid.
    if (Stored::isTestSkin.Get() != 0) return Invoke("HomeBtn", kWaitAfterWave, [this] { HomeBtn(); });

    stateWinLose = StateWinLose::Win;
    // Before the wave ends: while play is on, the removal of its last unit would start another wave or victory.
    Game_state = false;
    WaveManager::Current->EndWave();
    Screens().mashShadowInGame->SetActive(true);
    CurrencyBar()->Open();
    Screens().formShowVictoryStep1->Open();
    doneDestroyByContactPlayer().vodich();
    Turn_Off_Fire();
    Sounds().PlaySound(Sfx::kVictory);
    Hud().Close();
    is_check_time = false;
    // Both start from 0, because a replay that pays nothing leaves coinAddOnVictory untouched, and
    // PayVictory subtracts what was paid before.
    coinAddOnVictory = coinsPaidOnVictory = 0;
    // With no life left the victory is neither recorded nor paid.
    if (life <= 0) return;

    if (Playing(PlayType::kCampaign)) {
        RecordCampaignVictory();
        PayVictory();
        StartRoutine(Wait_for_victory());
    } else if (Playing(PlayType::kEndless)) {
        // Endless has one result screen, however it ends.
        Invoke("TuChoiHoiSinh", kWaitAfterBoss, [this] { TuChoiHoiSinh(); });
        StartRoutine(ActionHelper::StartAction([] { Screens().PanelGiftEndGame_->Show(); }, kWaitAfterBoss));
    } else if (Playing(PlayType::kBoss)) {
        RecordBossVictory();
        PayVictory();
        StartRoutine(Wait_for_victory_boss());
    } else if (PlayType::IsDaily(Stored::typePlay.Get())) {
        Screens().formWinChallenger->Earn();
        StartRoutine(Wait_For_Victory_Daily());
    }
}

void Done_GameController::RecordCampaignVictory() {
    const int level = Stored::mandangchon.Get(), difficulty = Stored::difficulty.Get();
    Count({kCampaignWinsQuest, kCampaignWinsTask});
    if (Rewards::IsFirstClear(level, difficulty)) {
        coinAddOnVictory = Addmonney(true);
        RecordFirstClear(level, difficulty);
    } else if (PaysForReplay(level, difficulty)) {
        coinAddOnVictory = Addmonney(false);
    }
    Stored::gold_daily_quest1.Add(coinAddOnVictory);
    if (EndsWithBoss(level)) Count({kBossesQuest});

    // A quick win scores more: 5000 points in 80 seconds give 5000 + 1250 = 6250. A time of 0 is
    // taken as 100, which avoids dividing by 0 and adds 1000.
    if (time_level == 0) time_level = 100;
    totalScore = campaignScore + 100000 / time_level;
    Stored::Sethighscore(totalScore);
    Stored::Settotalscore();
}

void Done_GameController::RecordBossVictory() {
    const int boss = Stored::showing_boss.Get(), difficulty = Stored::difficulty.Get();
    Sounds().PlaySound(Sfx::kBossDown);
    // Drops the coins picked up during the fight, so a boss victory pays its own reward and what
    // AddCoinBonus adds afterwards.
    BonusCoin = 0;

    const bool isFirstWin = Rewards::IsFirstBossWin(boss, difficulty);
    coinAddOnVictory = Rewards::BossCoins(boss, difficulty, isFirstWin);
    if (isFirstWin) {
        // Difficulty 0 earns 1 star and difficulty 2 earns 3. The gems are paid right here, since
        // PayVictory deals in gold.
        const int gems = Rewards::BossFirstWinGems(difficulty), stars = difficulty + 1;
        Earn_gift::Earn("gem", gems);
        Screens().formWinCampaign->SettxtFirst(gems);
        Count({kFirstBossWinQuests.at(difficulty)});
        Stored::SetStarBoss(boss, stars);
        Vek_Interface::Current->LogEventInt("Boss_" + std::to_string(boss), stars);
    }
    Count({kBossWinTasks.at(difficulty), kBossModeWinsQuest, kBossesQuest, kBossModeWinsTask});
    Stored::gold_daily_quest2.Add(coinAddOnVictory);
    Stored::SettotalstarBoss();
    Screens().formWinCampaign->UpdateTxtCoin(coinAddOnVictory);
}

void Done_GameController::MoveFighterVictory() {
    playerControll().iscontrol = false;
    // The flight takes 1 second; the campaign routine waits 1.6 seconds and the boss routine 1.1
    // before the results open, which leaves time for the first form to close.
    Tween::Move(*fighter, fighter->Position() + Vec2{0.f, 15.f}, 1.f).Easing(Ease::Linear).OnComplete(this, [] {
        Screens().formShowVictoryStep1->Close();
    });
}

// Pays the reward in the frame that records the victory, so that a game closed before the results has both or
// neither; and when the results come up, the coins picked up since. An owner of double coins is paid the double here
// too, which the results then only show.
void Done_GameController::PayVictory() {
    const int reward = coinAddOnVictory + BonusCoin;
    const int owed = reward + FormShopCoin::DoubleOwed(reward);
    // With a reward of 100 and nothing doubled, the first call pays 100. If 20 coins come in
    // before the second, owed is 120 and it pays 20; with none, it pays 0.
    Earn_gift::Earn("gold", owed - coinsPaidOnVictory);
    coinsPaidOnVictory = owed;
}

// Offers to double the reward.
void Done_GameController::ShowVictoryReward() {
    PayVictory();
    Screens().formWinCampaign->X2AllEndGame(coinAddOnVictory, BonusCoin);
    Screens().formAllButon->OpenButtonOnVictory();
}

Routine Done_GameController::Wait_for_victory() {
    co_await Seconds(EndsWithBoss(Stored::mandangchon.Get()) ? kWaitAfterBoss : kWaitAfterWave);
    // The state is read after the wait, so the tutorial stays away if it's no longer Win.
    if (stateWinLose == StateWinLose::Win && !Stored::TutorialNextLevel.Exists() && Stored::LevelName.Get() <= 1)
        Screens().TutorialNextLevel_->Open();
    spdlog::debug("wait for victory");
    MoveFighterVictory();
    co_await Seconds(0.5f);

    if (Screens().TutorialNextLevel_->isOpened) Vek_Ad::Current->ShowMRec();
    Screens().PanelGiftEndGame_->Show();
    co_await Seconds(1.1f);

    FormWinCampaign& result = *Screens().formWinCampaign;
    result.Open();
    result.Updatetotal_victory(Grouped(totalScore), kTotalIsScore);
    result.UpdateTxtCoin(coinAddOnVictory + BonusCoin);
    ShowVictoryReward();
}

Routine Done_GameController::Wait_for_victory_boss() {
    co_await Seconds(kWaitAfterBoss);
    Screens().Dark_ground_ingame->SetActive(true);
    MoveFighterVictory();
    co_await Seconds(1.1f);

    Screens().PanelGiftEndGame_->Show();
    Screens().formWinCampaign->Open();
    Screens().formWinCampaign->Updatetotal_victory(std::to_string(time_level), kTotalIsTime);
    ShowVictoryReward();
}

Routine Done_GameController::Wait_For_Victory_Daily() {
    co_await Seconds(kWaitAfterBoss);
    MoveFighterVictory();
    co_await Seconds(1.f);

    Screens().PanelGiftEndGame_->Show();
    // Earn has already run in ShowVictory, so this routine just shows the outcome.
    Screens().formWinChallenger->isVictory = true;
    Screens().formWinChallenger->Open();
}

}  // namespace hf
