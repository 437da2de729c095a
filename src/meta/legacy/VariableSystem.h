#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "meta/legacy/LegacyKeys.h"
#include "platform/Clock.h"

namespace hf {

// Legacy keys that have no accessor, and that nothing else may reuse.
namespace KeyData {
inline constexpr std::string_view kReserved[] = {"GodseaTurn",
                                                 "RainbowTurn",
                                                 "SuperSwapTurn",
                                                 "TelescopeTurn",
                                                 "RecruitTimeInit",
                                                 "levelCurrent",
                                                 "time_add_heart",
                                                 "keySound",
                                                 "keyMusic",
                                                 "keyCoinsSpendAll",
                                                 "keygiftDailyPresent",
                                                 "keyPrevDay",
                                                 "keyNotification",
                                                 "KeyDaysActivity",
                                                 "KeyIsPayer",
                                                 "keyCoinsCollect",
                                                 "keyCoinsSpend",
                                                 "keyPayIndex",
                                                 "levelShowRate",
                                                 "isTypeUser",
                                                 "isChurnUser",
                                                 "TimesLoseInLevel",
                                                 "PackCurrent",
                                                 "SuperPack",
                                                 "CountDownTimePack",
                                                 "keyCountDownTimePackSpecial",
                                                 "PreDayFbCheck",
                                                 "ArrayNameRaceTournament",
                                                 "ArrayLevelRaceTournament",
                                                 "ArrayAvatarRaceTournament",
                                                 "UserNamePvpRandom",
                                                 "FbIdPvpRandom",
                                                 "GameLanguage",
                                                 "DailyChallengeRandom",
                                                 "TimeRaceTournament"};
}  // namespace KeyData

// An older layer over the store, for features that the game doesn't have. No screen uses it: it fixes the names and the
// encodings of its keys. New keys are declared as `StoredKey.h` shows.
namespace VariableSystem {

// --- The clock

// While it is set, `GetNow` is the trusted clock; otherwise the device's.
inline constexpr LegacyFlag UseCheatTime = LegacyFlag::Plain("keyUseCheatTime", true), OpenPushLog = UseCheatTime;

Clock::Time GetNow();
// From 1; of the month; and from Sunday, which is 0.
int DayOfYear();
int GetDay();
int GetDayOfWeek();

// --- The profile

inline CachedKey<int> IdStory{"keyStory"}, Heart{"heart"}, Vip{"VipCurrent_"}, Coins{"coin"},
    HighScore{"highScoreInGame"}, LevelMax{"levelMax", 1}, CountMatchShowAds{"CountMatchShowAds"};
inline CachedKey<std::string> UserId{"userId"};

// Set by `Load`.
inline std::string language, DateOfExit;
inline float RestLifeTimer = 0.f;
inline int levelCurrent = 0;
inline bool isBougtBestCombo = false;

// Reads the profile and the values above, and writes what a first launch lacks.
void Load();
// Stores `language`.
void SaveData();

// --- Hearts and stars

inline constexpr int maxOfHeart = 5;
// While it is set, no heart is spent.
inline bool isLimitedTime = false;
inline constexpr LegacyStock TotalStar{"totalStarInGame"};

// Lowers the hearts to the most allowed, and returns them.
int GetHeart();
void SpendHeart(int value);
void RestoreHeart();
// Both ignore the sign. The total doesn't go below 0.
void AddStar(int value);
void SpendStar(int value);
// Extends the stored end of unlimited play, or starts it from now.
void AddUnlimitedTime(int minutes);

// --- Levels, partners and the story

inline constexpr StoredInts CountLevelLose{"CountLevelLose"}, CountWatchVideoFreeBooster{"CountWatchVideoFreeBooster"};
inline constexpr std::array IsPartner{LegacyFlag::Plain("keyPartner0"), LegacyFlag::Plain("keyPartner1"),
                                      LegacyFlag::Plain("keyPartner2"), LegacyFlag::Plain("keyPartner3")};
// Lines of a dialogue that have been shown.
inline constexpr std::array PipAndMabel{LegacyFlag::Plain("PipAndMabel4"),  LegacyFlag::Plain("PipAndMabel5"),
                                        LegacyFlag::Plain("PipAndMabel7"),  LegacyFlag::Plain("PipAndMabel8"),
                                        LegacyFlag::Plain("PipAndMabel14"), LegacyFlag::Plain("PipAndMabel15"),
                                        LegacyFlag::Plain("PipAndMabel17"), LegacyFlag::Plain("PipAndMabel18")};
inline bool IsUseThreeBallsFree = false, IsUseShowMoreWayFree = false, IsUseThreeBallsBoostFree = false,
            IsUseLockDevilFree = false, IsUseLockDeadFree = false, IsUseLockHoloFree = false;

void ResetUseBoosterFree();

// --- Races and versus play

inline constexpr StoredInt RaceTournamentFlagLevel{"FlagLevelRaceTournament", 23},
    BeginLevelRaceTournament{"BeginLevelRaceTournament", 23}, RaceTournament{"RaceTournament"},
    UserRankRaceTournament{"UserRankRaceTournament"};
inline constexpr LegacyFlag IsDoneRaceTournament = LegacyFlag::Plain("DoneRaceTournament"),
                            FirstRaceTournament = LegacyFlag::Inverted("FirstRaceTournament"),
                            IsPVP = LegacyFlag::Plain("PersonVersusPerson");

void SetListPVPDone(const std::vector<bool>& done);

// --- Packs, seasons and days

inline constexpr StoredInt IslandPack{"IslandPack"}, SeaPack{"SeaPack"}, OceanPack{"OceanPack"},
    SpecialPack{"SpecialPack"}, DayOfYearPack{"DayOfYearPack", -1},
    DayOfYearLoginFacebook{"DayOfYearLoginFacebook", -1};
inline constexpr StoredInt NoelEasterEggsPack{"NoelEasterEggsPack"}, NoelGiftPack{"NoelGiftPack"},
    NoelDayOfYear{"NoelDayOfYear", -1}, HeroSkin{"HeroSkin"};
inline constexpr LegacyFlag IsLastWeekPush = LegacyFlag::Plain("LastWeekPush"), IsNoel = LegacyFlag::Plain("Noel"),
                            NoelEasterEggsPackDelivered = LegacyFlag::Plain("NoelEasterEggsPackDelivered"),
                            NoelGiftPackDelivered = LegacyFlag::Plain("NoelGiftPackDelivered"),
                            NoelAddUnlimitedTime = LegacyFlag::Plain("NoelAddUnlimitedTime"),
                            HeroNoelSkin = LegacyFlag::Plain("HeroSkinNoel");
inline constexpr StoredInt LoginSecondTimes{"LoginSecondTimes"}, StepShowAdsFull{"StepShowAdsFull", -1},
    DailyChallenge{"DailyChallenge", -2}, DailyChallengeLevel{"DailyChallengeLevel", -1};
inline constexpr LegacyFlag IsNormalClaimDailyGift = LegacyFlag::Plain("NormalClaimDailyGift"),
                            IsDailyGiftClaimed = LegacyFlag::Plain("DailyGiftClaimed"),
                            DailyChallengeReplay = LegacyFlag::Plain("DailyChallengeX3"),
                            FirstCreateDailyChallenge = LegacyFlag::Signed("FirstCreateDailyChallenge");

// Whether today is another day of the year than the stored one.
bool CheckANewDayPack();
bool DailyChallengeCheckNewDay();
// With true, stores today.
void SetDailyChallengeCheckNewDay(bool value);

// --- Spending and recruiting

inline constexpr StoredInt NumberClickPackShop{"NumberClickPackShop"}, CountSpendCoin{"CountSpendCoin"};
inline constexpr LegacyFlag EventSpendCoin300 = LegacyFlag::Signed("EventSpendCoin300"),
                            EventSpendCoin450 = LegacyFlag::Signed("EventSpendCoin450"),
                            EventSpendCoin700 = LegacyFlag::Signed("EventSpendCoin700"),
                            EventSpendCoin900 = LegacyFlag::Signed("EventSpendCoin900"),
                            EventSpendCoin1400 = LegacyFlag::Signed("EventSpendCoin1400");
inline constexpr StoredInt kRemoveAds{"remove_ads"};
inline bool isRemoveAd() { return kRemoveAds.Get() != 0; }

inline constexpr StoredString RecruitFriendFirstTime{"RecruitFriendFirstTime"},
    RecruitFriendLastTime{"RecruitFriendLastTime"};
inline constexpr StoredInt FriendNumberAppInstallToLink{"NumberFriendAppInstallToLink"};
inline constexpr std::array RecruitGiftBoxReceived{
    LegacyFlag::Plain("RecruitGiftBox1Received"), LegacyFlag::Plain("RecruitGiftBox2Received"),
    LegacyFlag::Plain("RecruitGiftBox3Received"), LegacyFlag::Plain("RecruitGiftBox4Received"),
    LegacyFlag::Plain("RecruitGiftBox5Received")};

// --- Buildings

inline constexpr StoredInt LightHouseLevel{"LightHouseLevel"}, GoldmineLevel{"GoldmineLevel"},
    ForestLevel{"ForestLevel"}, PlayGroundLevel{"PlayGroundLevel"}, CastleLevel{"CastleLevel"};
inline constexpr LegacyStock TelescopeLighthouse{"TelescopeLighthouse"}, GoldLighthouse{"GoldLighthouse"},
    SuperSwapForest{"SuperSwapForest"}, GoldForest{"GoldForest"}, UnlimitedTimeCastle{"UnlimitedTimeCastle"},
    GoldCastle{"GoldCastle"}, GoldGoldmine{"GoldGoldmine"};
inline constexpr StoredString MiniGameMode{"MiniGameMod"};

// --- Loading

inline constexpr LegacyFlag BackgroundAddressableLoaded = LegacyFlag::Plain("BackgroundAddressable");

// The scene "game" costs a heart. A request during an earlier one's load is ignored.
void LoadScene(std::string_view name);
// Tells whether the web host of the settings answers.
Routine CheckInternetConnection(std::function<void(bool)> callback);

}  // namespace VariableSystem
}  // namespace hf
