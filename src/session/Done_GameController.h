#pragma once

#include <string>
#include <vector>

#include "core/state/GameTypes.h"
#include "engine/base/Signal.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "session/IMethorInGame.h"

namespace hf {

class Done_DestroyByContact1;
class ManageObjectPoolPlayer;
class ManageSekeletonPlayer;
class PlayerControll;
class PopupPaper;

// What a menu hands to `luachontenman`. A range starts with its first level.
namespace LevelCode {
inline constexpr int kFirstCampaign = 1, kFirstDesigned = 101, kLastDesigned = 200, kEndless = 201, kTryOut = 401;
inline constexpr int kDaily = 490, kDailyChosenFighter = 491, kFirstBoss = 501;
}  // namespace LevelCode

// At home it leads from a chosen level into play. In the gameplay scene it runs the session, from the fighter's fly-in
// to the result screen. Each section below has its file in controller/.
class Done_GameController : public Component {
public:
    static inline Ref<Done_GameController> Current;
    // The screen's shape: 1 at 9:16, and less on a taller screen. Widths and sizes in the field are scaled by it.
    static inline float heSoTiLeManHinh = 1.f;

    Ref<Object> MainCamera;
    // The ship, its guns and its look.
    Ref<Object> fighter;
    Ref<ManageObjectPoolPlayer> manageObjectPoolPlayer;
    Ref<ManageSekeletonPlayer> manageSkeletonPlayer;
    Ref<PopupPaper> language;

    // Play is on: from the end of a spawn to a death, the victory or the defeat.
    bool Game_state = false;
    StateWinLose stateWinLose = StateWinLose::None;
    // The fighter is down, from a reset or a defeat until the next spawn begins.
    bool playerdied = false;
    int life = 0;
    int campaignScore = 0;
    // Coins picked up in this session.
    int BonusCoin = 0;
    // The level clock in seconds, and whether it may count.
    int time_level = 0;
    bool is_check_time = true;

    int typeFighter = 0;
    int levelOfBullet = 1;
    bool power = false;
    // How much faster the backgrounds scroll: 10 in power mode.
    float SpeedIncreedBackGroundIncredEarnPow = 1.f;
    // The two legs of the fly-in, which the first touch kills.
    Tween movePlayer1, movePlayer2;

    // The save-me screen is up, or only covered by a shop; and its countdown is not held.
    bool isShowingSaveMe = false;
    bool countingTimeLost = false;
    int countAmountUseRevival = 0;

    // A level code has been taken in this scene, and no other will be.
    bool ChosenLvCampaign = false;
    bool isTutorial = false;
    // Drops are rolled in two steps, with a fixed share for power and bullet levels.
    bool isNewProbability = true;

    // The shots, effects and drops of this session, for the reset to stop. Add to it with `Enlist` or `Launch`.
    std::vector<Ref<IMethorInGame>> listIMethorInGamePlayerShoot;

    // --- The session

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;

    // Resets the session's state, and in the gameplay scene its field and HUD.
    void Default_State();
    // At home, loads the gameplay scene. There, starts what the store names.
    void StartGame();

    void AddScore(int points);
    void AddCoinBonus(int coins);
    void AddLife(int lives);
    // Keeps the best time to the end of every tenth endless wave.
    void QuestOfEndless(int waveIndex) const;

    // Enters an actor in the session's list. `Launch` starts it first.
    void Enlist(Ref<IMethorInGame> actor);
    void Launch(Ref<IMethorInGame> actor);
    void StopActors();

    PlayerControll& playerControll() const;
    Done_DestroyByContact1& doneDestroyByContactPlayer() const;

    // --- Spawning

    // Takes a life, and brings the fighter back or offers a revive.
    void ReSpawFighter();

    // --- Weapons

    // The three pick-ups: more bullet levels, power mode, and another fighter.
    void Addition_Bullet(int step);
    void Turn_On_StatePow();
    void Translate_Type_Player(int idFighter);

    // Stops the guns, and leaves power mode.
    void Turn_Off_Fire();
    // Shows the bullet level on the HUD.
    void UpdateBullet() const;
    // Makes a fighter the current one, and shows it.
    void ShowImagePlayer(int idFighter);
    void OnPow();
    // Ends power mode.
    void Change_Status();
    // Arms a fighter that was taken during power mode, for the time that is left.
    void DoimaybaykhidangPow();

    // The same for the preview of the fighter screen.
    void Turn_Off_FireShopFighter();
    void Addition_BulletShopFighter(int step);

    // --- Navigation

    // "Choose the level": stores what a `LevelCode` names, and goes on to its pre-level screen or into play.
    void luachontenman(int code);

    // Back to the home scene: to its menus, the next level, this level again, or the upgrade tutorial.
    void HomeBtn();
    void Next_Level();
    void Before_Replay_this_level();
    void OpenFormFighterInTutorial();
    // The home scene's halves of `Next_Level` and `Before_Replay_this_level`.
    void NextLevel_NewScene();
    void RePlayNewScene();

    // --- Victory

    void ShowVictory();
    void HackWinNextLv() { ShowVictory(); }
    // Takes the ship from the player, and flies it off the top.
    void MoveFighterVictory();

    // The chosen campaign level's coins, for a first clear or a replay. The first form takes the stored difficulty, and
    // remembers `isNew` for the result screen.
    int Addmonney(bool isNew);
    static int Addmonney(bool isNew, int difficulty);
    bool GetIsCheckNewLevelToAddCoin() const { return isCheckNewLevelToAddCoin; }
    int GetCoinAddOnVictory() const { return coinAddOnVictory; }

    // --- Save-me and defeat

    // "After dying": the last life is lost. Offers a revive, if one is left.
    void SauKhiChet();
    // "Refuse the revive": the defeat.
    void TuChoiHoiSinh();
    // Counts a revive by video, and clears the screen for play.
    void WatchAdsToAddturn();

    // Stops the countdown for a buy pop-up, and goes on after it.
    void OffCountTimeSaveMe();
    void CountTimeSaveMe();
    // Goes on from the number shown last, after a shop has covered the screen.
    void CountTimeLost2();
    // Goes on after a video that failed.
    void OnContinueCountTime();

    // --- After the game

    // Opens the one tutorial, offer or request that is due after this victory or defeat.
    void Show_Prioritize_rate_push_offer();
    // Shows an interstitial if one is allowed. `callback` runs after it, or else at once.
    static void ShowInterAds(Callback<> callback = {});
    // An interstitial for leaving a home screen.
    void ShowAdsOnBack() const;

private:
    void ResetPlayField();
    void SetUpPlayType();
    void SetDailyChalenger(bool countsAsPlay);
    void ReadDevelopmentKeys();

    Routine WaitSpawFighter();
    void FlyIn();
    void SetBoosterBeforeStartGame();
    Routine Time_On_Level();

    void Rearm(int step);
    void RestartPower(float seconds);
    void CountPowerDown();
    void ShowForm(int form) const;

    void ClearTallies();

    void RecordCampaignVictory();
    void RecordBossVictory();
    void PayVictory();
    void ShowVictoryReward();
    Routine Wait_for_victory();
    Routine Wait_for_victory_boss();
    Routine Wait_For_Victory_Daily();

    void OfferPaidDailyRevive();
    void OfferRevive();
    void CountTimeLost();
    void RestartCountDown();
    Routine CountDownToDefeat();
    Routine Wait_for_defeat();
    Routine wait_for_defeat_boss();
    Routine ShowEndlessResult();

    void PromptAfterVictory();
    bool AskForRating();

    // The list is weeded when it has grown to this length.
    std::size_t actorLimit = 0;

    // Spawns completed in this session.
    int countRevial = 0;
    RoutineHandle levelClock;

    // When power mode ends, the seconds left as its warning counts them, and whether that warning is still to come.
    float timeOutPow = 0.f;
    float countDownPow = 0.f;
    bool isNhapNhay = false;

    int totalScore = 0;
    int coinAddOnVictory = 0;
    // Of the reward and the coins picked up, what has been paid.
    int coinsPaidOnVictory = 0;
    bool isCheckNewLevelToAddCoin = false;
    bool isShowRate = false;

    // The save-me countdown may run; its value; and the value shown last.
    bool isCountDown = true;
    int countDown = 0, countDown2 = 0;
    RoutineHandle IE_TIME_ON_LOST;
};

}  // namespace hf
