#pragma once

#include "core/state/GameTypes.h"
#include "core/state/StoredKey.h"

// The stored keys that several parts of the game share. A key with one owner is declared beside that owner.
namespace hf::ClassPlayerPreft {

// --- Progress

// Campaign levels cleared at normal difficulty, which is also the index of the newest open level.
inline constexpr StoredInt LevelName{"level_name"};
inline constexpr StoredInt Star_Campaign{"Star_Campaign"};
inline constexpr StoredInt level_boss_open{"level_boss_open"};
// The boss selected in the boss menu.
inline constexpr StoredInt showing_boss{"showing_boss"};
// Clears of a level at hard and at hell.
inline constexpr StoredInts kHardClears{"level_name_hard"}, kHellClears{"level_name_hell"};
// By level index. Entry `kEndlessRecord` is the best wave of endless mode.
inline constexpr StoredInts kHighScore{"highscore"};
inline constexpr int kEndlessRecord = 200;
// 0 for an unbeaten boss, else 1 + the highest difficulty at which it was beaten.
inline constexpr StoredInts kBossStars{"Start_Boss"};
inline constexpr StoredInt totalscore{"totalscore"}, totalstar{"totalstar"};

inline int level_name_hard(int id) { return kHardClears[id].Get(); }
inline int level_name_hell(int id) { return kHellClears[id].Get(); }
inline void Setlevel_name_hard(int id) { kHardClears[id].Add(1); }
inline void Setllevel_name_hell(int id) { kHellClears[id].Add(1); }
inline int GetHighScore(int index) { return kHighScore[index].Get(); }
inline void SetHighScore(int index, int value) { kHighScore[index].Set(value); }
inline int GetStarBoss(int id) { return kBossStars[id].Get(); }
inline void SetStarBoss(int id, int value) { kBossStars[id].Set(value); }
// Raises the chosen level's high score to `value`.
void Sethighscore(int value);
// Stores the sum of the first twenty levels' high scores.
void Settotalscore();
// Stores the sum of the open bosses' stars.
void SettotalstarBoss();

// --- The coming or running session

// A `PlayType`.
inline constexpr StoredInt typePlay{"typePlay"};
// The index of the chosen level within its play type.
inline constexpr StoredInt mandangchon{"mandangchon"};
inline constexpr StoredInt difficulty{"difficulty"};
// A `NextStep`: what the home scene starts after a return from play.
inline constexpr StoredInt Nextlevel{"Nextlevel"};
// 1 while the home scene is loaded on a return from play.
inline constexpr StoredInt ReloadFormScene2{"ReloadFormScene2"};
inline constexpr StoredInt OpenFormFighterInTutorial{"OpenFormFighterInTutorial"};
inline constexpr StoredInt isTestSkin{"isTestSkin"};
// The fighter that the next session flies on trial; 0 is none.
inline constexpr StoredInt idFighterTest{"sohieumaybayTest"};
// The daily challenge's run: 0 free, 1 paid with a double reward, 2 paid with a fourfold one.
inline constexpr StoredInt typeResult{"typeResult"};

// --- Fighters and boosters

inline constexpr StoredInts kPower{"power", 10}, kLimitLevel{"limitlv", 10};
inline constexpr StoredFloats kDamageFactor{"hesodame", 1.f};
// 1 while the fighter wears its skin on trial.
inline constexpr StoredInts kSkinOnTrial{"sohieuskinTamthoi"};
inline constexpr StoredInts kFighterOwned{"damua"};
// These two count by being there.
inline constexpr StoredInts kSkinOwned{"type"}, kSkinWorn{"mactype"};
// 1 once the fighter's transformation is unlocked.
inline constexpr StoredInts kTransformed{"Transfomer"};
// By `BoosterType`: how many are held, and 1 when one has been taken out for the next session.
inline constexpr StoredInts kBoosterStock{"Present"}, kBoosterChosen{"quasudung"};

inline int GetPower(int no) { return kPower[no].Get(); }
inline void SetPower(int no, int value) { kPower[no].Set(value); }
inline int GetLimitLv(int no) { return kLimitLevel[no].Get(); }
inline void SetLimitLv(int no, int value) { kLimitLevel[no].Set(value); }
inline float GetHesodame(int no) { return kDamageFactor[no].Get(); }
inline void SetHesodame(int no, float value) { kDamageFactor[no].Set(value); }
inline int GetsohieuskinTamthoi(int no) { return kSkinOnTrial[no].Get(); }
inline void SetIndexTempSkin(int no, int value) { kSkinOnTrial[no].Set(value); }
inline int GetBoosterUse(BoosterType boostType) { return kBoosterChosen[boostType].Get(); }
inline void SetBoosterUse(BoosterType boostType, int value) { kBoosterChosen[boostType].Set(value); }

// --- Currencies and counters

// The balances of coins and gems. Change them through `Earn_gift::Earn`.
inline constexpr StoredInt gold{"gold"}, gem{"gem"};
// What has been gained, and what has been spent, as a negative total.
inline constexpr StoredInt GoldCollect{"GoldCollect"}, GoldSpend{"GoldSpend"};
inline constexpr StoredInt GemCollect{"GemCollect"}, GemSpend{"GemSpend"};
inline constexpr StoredInt CurrentSpin{"CurrentSpin"};
inline constexpr StoredInt currentVip{"currentVip"};
// The counters of quests, achievements and daily tasks.
inline constexpr StoredInts kQuest{"Q"};
// Minutes played today, once for each of three daily tasks.
inline constexpr StoredInt Q120 = kQuest[120], Q121 = kQuest[121], Q122 = kQuest[122];
// Loads of the home and gameplay scenes.
inline constexpr StoredInt CountTimeStartGame{"CountTimeStartGame"};
// Coins paid for campaign victories, and for boss-mode victories.
inline constexpr StoredInt gold_daily_quest1{"gold_daily_quest1"}, gold_daily_quest2{"gold_daily_quest2"};

inline int GetQuest(int id) { return kQuest[id].Get(); }
inline void SetAddQuest(int id, int value) { kQuest[id].Add(value); }

// --- The daily challenge

inline constexpr StoredInt CountTimePlayDailyChallenger{"CountTimePlayDailyChallenger"};
inline constexpr StoredInt IDBossChallenger{"IDBossChallenger"};
// The campaign progress from which it is open.
inline constexpr StoredInt LvShowDailyChallenger{"LvShowDailyChallenger", 5};
// The rewards of the current run.
inline constexpr StoredInt coinDailyChalenger{"coinDailyChalenger"}, gemDailyChalenger{"gemDailyChalenger"},
    cardDailyChalenger{"cardDailyChalenger"};

// --- The pacing of offers

// Sessions since the cold start, and whether another game has been promoted since then.
inline constexpr StoredInt countToPush{"countToPush"}, isShowPush{"isShowPush"};
inline constexpr StoredInt CountToShowRemoveAds{"CountToShowRemoveAds"};
inline constexpr StoredInt CountVictoryDonate{"CountVictoryDonate"}, currentDonate{"currentDonate"};
// Present once the donation screen has been declined: the home menu then keeps a button to it.
inline constexpr StoredInt ShowBtnDonate{"ShowBtnDonate"};
inline constexpr StoredInt countDaySetSaleFighter{"countDaySetSaleFighter"};
inline constexpr StoredInt CountTimeOnDayShowSaleFighter{"CountTimeOnDayShowSaleFighter"};
inline constexpr StoredInt StartOffer{"StartOffer"};
inline constexpr StoredInt removeAdsForever{"removeAdsForever"};
// 1 once the player has rated the game, and once the promoted game's link has been opened.
inline constexpr StoredInt darate{"darate"}, push{"push"};

// --- Tutorials taught: these count by being there
inline constexpr StoredInt TutorialUpgrade{"TutorialUpgrade"}, TutorialReplay{"TutorialReplay"};
inline constexpr StoredInt TutorialUpgradeFighter1_Power{"TutorialUpgradeFighter1_Power"};
inline constexpr StoredInt TutorialUpgradeFighter1_Limit{"TutorialUpgradeFighter1_Limit"};

// --- Settings

// 1 mutes the effects, and the music.
inline constexpr StoredInt am{"am"}, nhac{"nhac"};
inline constexpr StoredFloat VolumeSound{"VolumeSound", 1.f}, VolumeMusic{"VolumeMusic", 1.f};
// A `LanguageChoose`.
inline constexpr StoredInt SetLanguage{"SetLanguage"};
// The home menu has yet to check for a newer version in this run.
inline constexpr StoredFlag IsCheckUpdateVersion{"IsCheckUpdateVersion"};
inline constexpr StoredInt TutorialNextLevel{"TutorialNextLevel"};
inline constexpr StoredFlag CodeNew{"CodeNew"};

// --- Written by the developer panels

inline constexpr StoredInt TypeBossHackDailyChalenger{"TypeBossHackDailyChalenger"};
inline constexpr StoredInt difficultbossHackChalenger{"difficultbossHackChalenger"};
inline constexpr StoredInt xSBP{"xSBP", 20};

}  // namespace hf::ClassPlayerPreft
