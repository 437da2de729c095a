/*
 * Sets up the controller, resets it and starts a fight in whichever mode is stored. In the
 * gameplay scene OnStart runs Default_State and then StartGame; called elsewhere, StartGame just
 * loads that scene, and OnStart takes over from there. StartGame spawns the fighter first and then
 * lets SetUpPlayType choose the waves and adjust lives and bullet level, so the mode's values come
 * after the life and level that a spawn takes. Game_state stays off until the spawn routine sets
 * it. The rest keeps the tallies, the pause and the list of running actors.
 */
#include <unordered_set>

#include "core/startup/FormLoadScene.h"
#include "core/state/DeveloperKeys.h"
#include "core/state/Earn_gift.h"
#include "core/state/SessionState.h"
#include "core/texts/PopupPaper.h"
#include "engine/Engine.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "meta/campaign/FormCampaign.h"
#include "session/controller/Shared.h"
#include "session/drops/ManageSpawPresent.h"
#include "session/fighter/Done_DestroyByContact1.h"
#include "session/fighter/ManageSekeletonPlayer.h"
#include "session/fighter/PlayerControll.h"
#include "session/hud/FormInGame.h"
#include "session/hud/FormMiniShop.h"
#include "session/hud/FormPause.h"
#include "session/hud/Warning.h"
#include "session/results/FormWinCampaign.h"
#include "session/results/FormWinDailyChallenger.h"
#include "waves/DataEndlessLevel.h"
#include "waves/WaveManager.h"

namespace hf {

using namespace controller;

namespace {

void CreateFirstKeys() {
    constexpr int kFreeFighters = 3;
    for (int id = 0; id < kFighterCount; ++id) {
        // Writes ownership where no key exists yet, so a fighter gained earlier is kept. On a new
        // store ids 0 to 2 become owned and the others not.
        if (!Stored::kFighterOwned[id].Exists()) Stored::kFighterOwned[id].Set(id < kFreeFighters ? 1 : 0);
    }
    if (Stored::LevelName.Get() != 0) kTouch.Set(kTouched);
    if (!kNewDropRoll.Exists()) kNewDropRoll.Set(1);
}

// Rebuilds the total from its parts, so it doesn't depend on the running count that
// RecordFirstClear keeps. LevelName 5, with hard values adding up to 3 and hell values to 1, gives
// 9.
void RecountStars() {
    int stars = Stored::LevelName.Get();
    for (int level = 0; level < kCampaignLevelCount; ++level)
        stars += Stored::level_name_hard(level) + Stored::level_name_hell(level);
    Stored::Star_Campaign.Set(stars);
}

void ReturnUnusedBoosters() {
    // The quitting signal can come when no home UI exists, hence the check before Home()
    // dereferences it.
    if (ManagerUIHome::current && Home().formMiniShop->isActiveMiniShop) Home().formMiniShop->NotUseGift();
}

}  // namespace

void Done_GameController::OnCreate() {
    // If the registration is refused, nothing below runs, so the launch isn't counted twice and
    // quitting isn't connected twice.
    if (!RegisterSingle(Current, *this)) return;
    CreateFirstKeys();
    // Width over height, measured against a 9:16 portrait screen: 1080 by 1920 gives about 1, and
    // the taller 1080 by 2160 about 0.89.
    heSoTiLeManHinh = Screen::Width() * 1.7778f / Screen::Height();
    Earn_gift::Earn(Stored::CountTimeStartGame.Name(), 1);
    Engine::quitting.Connect(this, ReturnUnusedBoosters);
}

void Done_GameController::OnStart() {
    Sounds().TatNhacVaAm(false);
    language = PopupPaper::Current;
    RecountStars();
    if (!InGameplayScene()) return;
    Default_State();
    StartGame();
}

void Done_GameController::OnUpdate() {
    CountPowerDown();
    if (ActionHelper::IsEditor()) ReadDevelopmentKeys();
}

void Done_GameController::OnApplicationPause(bool paused) {
    if (paused && Game_state && !Screens().formWinChallenger->IsShown()) Screens().formPause->Pause();
}

void Done_GameController::ReadDevelopmentKeys() {
    for (const char key : Input::TypedText()) {
        switch (key) {
            case 'd': SauKhiChet(); break;
            case 'w': ShowVictory(); break;
            case 'a': ManageSpawPresent::current->DestroyByNewAtomBoom(); break;
            case 'b': Addition_Bullet(1); break;
            case 'p': Turn_On_StatePow(); break;
            case 's': doneDestroyByContactPlayer().Settime(); break;
            case 't': ManageSpawPresent::current->ShowGemEgect(); break;
            default: break;
        }
    }
}

void Done_GameController::Default_State() {
    ChosenLvCampaign = false;
    movePlayer1 = movePlayer2 = {};
    stateWinLose = StateWinLose::None;
    manageSkeletonPlayer->HideSkeletonAnimationFighter();
    is_check_time = false;
    Time::scale = 1.f;
    countAmountUseRevival = 0;
    countRevial = 0;
    // Has to be set before ResetPlayField: Change_Status, called there, then skips firing and just
    // puts the scroll speed, the bought-power flag and the display back.
    playerdied = true;
    // The first spawn takes a level, as every death does.
    levelOfBullet = 2;
    power = false;

    if (InGameplayScene()) {
        ResetPlayField();
    } else if (Home().formCampaign) {
        if (!Home().formCampaign->isOpened) CurrencyBar()->Open();
        CurrencyBar()->UpdateGold();
    }
}

void Done_GameController::ResetPlayField() {
    Screens().Dark_ground_ingame->SetActive(false);
    Screens().mashShadowInGame->SetActive(false);
    WaveManager::Current->Default();
    Change_Status();
    doneDestroyByContactPlayer().DefaultImmotal();
    fighter->SetActive(false);
    playerControll().iscontrol = true;
    playerControll().ActiveWingOfPower(false);
    Screens().warning->SetActiveFalseAll();
    Screens().formWinCampaign->EndShowX2Coin();
    Screens().formWinCampaign->Updatetotal_victory("", kTotalIsScore);
    Hud().Default();
}

void Done_GameController::StartGame() {
    CurrencyBar()->Close();
    if (!InGameplayScene()) return SharedScreens().formLoadScene->Load(TypeScene::GameplayScene);

    Stored::countToPush.Add(1);
    language = PopupPaper::Current;
    Screens().formInGame->Open();
    ReSpawFighter();
    ManageSpawPresent::current->DemGiayRaQua_();
    Game_state = false;
    time_level = 0;
    is_check_time = true;
    Hud().time->object.SetActive(false);
    listIMethorInGamePlayerShoot.clear();
    SetUpPlayType();
}

void Done_GameController::SetUpPlayType() {
    WaveManager& waves = *WaveManager::Current;
    switch (Stored::typePlay.Get()) {
        case PlayType::kCampaign:
            ManageSpawPresent::current->SetSoGiayDemDeRaQua();
            if (!language) break;
            Hud().SetCampaign();
            waves.SetUpCampaign();
            break;
        case PlayType::kEndless:
            if (Stored::isTestSkin.Get() == 0) {
                waves.SetUpWaveEndL(*DataEndlessLevel::Current);
                // ReSpawFighter has already taken one life, so this comes on top of what is left;
                // the display follows when WaitSpawFighter ends its wait.
                life += 2;
            }
            Hud().SetEndless();
            break;
        case PlayType::kBoss:
            levelOfBullet = 13;
            Hud().SetBoss();
            waves.SetUpWaveBoss_TestBoss_Challenger();
            break;
        case PlayType::kTryOut:
            life = 10000;
            levelOfBullet = 10;
            waves.SetWaveTestFighter();
            Hud().SetTestFighter();
            break;
        case PlayType::kDesigned:
            kTestsBosses.Get() ? waves.SetUpWaveBoss_TestBoss_Challenger() : waves.SetWaveDesignLevel();
            break;
        case PlayType::kDaily: SetDailyChalenger(true); break;
        case PlayType::kDailyChosenFighter:
            // The run that was paid for has begun.
            DailyRun::kOwed[Stored::typeResult.Get()].Delete();
            // With a count of 0, 1 or 2 the run can add one; from 3 on it's no longer counted.
            SetDailyChalenger(Stored::CountTimePlayDailyChallenger.Get() <= 2);
            break;
        default: break;
    }
}

void Done_GameController::SetDailyChalenger(bool countsAsPlay) {
    Stored::mandangchon.Set(
        (kHasChosenBoss.Get() ? Stored::TypeBossHackDailyChalenger : Stored::IDBossChallenger).Get());
    if (countsAsPlay && !kPlaysDailyFreely.Get()) Stored::CountTimePlayDailyChallenger.Add(1);
    ++life;
    levelOfBullet = 11;
    Hud().SetDailyChalenger();
    WaveManager::Current->SetUpWaveBoss_TestBoss_Challenger();
}

void Done_GameController::AddScore(int points) { Hud().UpdateScore(campaignScore += points); }
void Done_GameController::AddCoinBonus(int coins) { Hud().UpdateCoinBonus(BonusCoin += coins); }
void Done_GameController::AddLife(int lives) { Hud().UpdateLife(life += lives); }

void Done_GameController::QuestOfEndless(int waveIndex) const {
    constexpr int kFirstTimeQuest = 9, kLastTimedWave = 39;
    // Every tenth wave up to index 39 is timed: 9, 19, 29 and 39 go to quests 9, 10, 11 and 12.
    // For 19, 19 / 10 is 1, and 9 + 1 is 10.
    if (waveIndex % 10 != 9 || waveIndex > kLastTimedWave) return;
    const StoredInt best = Stored::kQuest[kFirstTimeQuest + waveIndex / 10];
    // A shorter time replaces the stored one; with kHasCheated present, any time does.
    if (time_level < best.Get() || kHasCheated.Exists()) best.Set(time_level);
}

void Done_GameController::Enlist(Ref<IMethorInGame> actor) {
    auto& actors = listIMethorInGamePlayerShoot;
    // Pooled shots come back thousands of times in a long session.
    if (actors.size() >= actorLimit) {
        std::unordered_set<const IMethorInGame*> seen;
        std::erase_if(actors, [&](const auto& listed) { return !listed || !seen.insert(listed.Get()).second; });
        // After a clean-up that leaves 100 actors the next one comes at 456, so its cost is spread
        // over many additions. Between two clean-ups an actor can be listed more than once, and
        // StopActors then stops it as often.
        actorLimit = 2 * actors.size() + 256;
    }
    actors.push_back(actor);
}

void Done_GameController::Launch(Ref<IMethorInGame> actor) {
    actor->RunIMethorInGame();
    Enlist(actor);
}

void Done_GameController::StopActors() {
    // The member is emptied before the loop, so an actor that enlists another while stopping
    // doesn't change the list being walked.
    for (const auto& actor : std::exchange(listIMethorInGamePlayerShoot, {})) {
        if (actor) actor->Stop();
    }
}

PlayerControll& Done_GameController::playerControll() const { return fighter->Get<PlayerControll>(); }

Done_DestroyByContact1& Done_GameController::doneDestroyByContactPlayer() const {
    return fighter->Get<Done_DestroyByContact1>();
}

}  // namespace hf
