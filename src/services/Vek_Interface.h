#pragma once

#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/draw/Picture.h"
#include "engine/scene/Template.h"

namespace hf {

class Button;
class Image;
class Text;

// What a rewarded video pays for. The numbers that are missing pay nothing.
namespace VideoReward {
inline constexpr int kRevive = 0;
inline constexpr int kShopCoins = 3, kLuckyWheel = 4, kFreeCoins = 5, kFreeGems = 6, kShopGems = 7;
inline constexpr int kUpgradePower = 10, kUpgradeLimit = 11;
inline constexpr int kFirstLuckyBox = 12, kLastLuckyBox = 16;
inline constexpr int kRandomCoins = 17, kDoubleDailyGift = 18, kVictory = 20, kLadder = 21;
}  // namespace VideoReward

// A pack's name and its price in US dollars, as decimal text.
struct NAME_PRICE_IAP {
    std::string NameIAP;
    std::string PriceUSD;
};

// The game's one entry to everything that goes through an outside service. Its work is spread over the folders beside
// this file, by topic.
class Vek_Interface : public Component {
public:
    static inline Ref<Vek_Interface> Current;

    void OnCreate() override;
    void OnStart() override;
    // The player has come back to the game from elsewhere; a regained focus does not count.
    void OnReturnToApp();

    // --- Ads

    // The reward of the video in progress.
    int RewardId = 0;
    // The app-open ad of the cold start is still due.
    bool isJustLaunch = true;
    // The last app-open request found the ads removed.
    bool isRemoveAds = false;

    // Shows a rewarded video. If none is ready, neither callback runs. Without `callback`, the reward is paid by
    // `OnRewardAdcallback`.
    void ShowVideoAd(int id, Callback<> callback = {}, Callback<> failCallback = {});
    // Pays the reward `RewardId`.
    void OnRewardAdcallback();
    // Asks for an app-open ad, unless ads are removed or a purchase or a rating is under way.
    void ShowAppOpenAd();
    // Asks for an interstitial. When ads are removed nothing happens, and `callBack` is not called.
    void ShowInterstitialAd(Callback<> callBack = {});

    // --- Packs

    // One record for each pack id.
    std::vector<NAME_PRICE_IAP> IAP;
    // The pack of the last request, and its product id.
    int ItemId = 0;
    std::string idprod;
    // True from a request until 10 s after its grant.
    bool isOnPurchase = false;
    // A sale on coin packs is on, and the percentage that it adds.
    bool SaleState = false;
    float propo_sale = 0.f;

    // Requests a pack, which is granted at once.
    void PurchaseItem(int itemId);
    // Grants the pack `ItemId`.
    void PurchaseSuccessCallback();
    // Ends a request without a grant.
    void PurchaseErrorCallBack();
    // Ends the ads for good.
    void removeAds();
    // Closes the purchase-success pop-up.
    void Tat();

    // --- Analytics. Events are dropped until the client is ready.

    void LogEvent(const std::string& eventName);
    void LogEventString(const std::string& str) { LogEvent(str); }
    // Sends the event with the parameter "number".
    void LogEventInt(const std::string& name, int level);

    // Each of these raises a stored count, and reports it at its milestones.
    void LogCountPlay();
    void LogSessionStart();
    void FireEventShowInterAds();
    void FireEventShowRewardAds();
    void LogInter();
    void LogReward();
    // Each of these reports the first pass of a milestone level.
    void LogLevel(int level);
    void LogPassLevel(int level);

    void LogFinishTutorial();
    void LogClickIAP(const std::string& productID);
    void Log_Buy_IAP_at_Level();
    void LogDailyGift(int day);
    void LogOpenLucKyBoxByVideo(int box);
    void UpgradePowerFighter(int FighterNumber);
    void UpgradeLimitLevelFighter(int FighterNumber);
    void UpgradeByVideo() { LogEvent("UpgradeByVideo"); }
    void Upgrade_By_Currency() { LogEvent("Upgrade_By_Currency"); }
    void RandomCoinVideo() { LogEvent("RandomCoin_by_Video"); }
    void LogX2DailyGift() { LogEvent("X2_DailyGift"); }
    void LogInFb() { LogEvent("LogInFb_Success"); }
    void LogX2coin() { LogEvent("X2Coin_by_video"); }
    void Respawn() { LogEvent("Respawn"); }

    // --- Leaderboards

    // The board whose rank is shown: "Campaign", "Boss" or "Endless".
    std::string showRankMode = "Campaign";
    // The panel that the sign-in was started from.
    std::string panel = "default";
    int Rank = 0;
    // The rank text, the leaderboard button and the sign-in button of a result screen, and the recipes that
    // hold one each.
    Ref<Text> txt_WorldRank;
    Ref<Button> btnLeaderboardGPS, btnSignIn;
    Template<> txtWorldRank, LeaderboardGPS, SignInBtn;

    // Signs in again a player who has signed in before.
    void SignInGPSorGC();
    void SignInLeaderboard();
    // Signs in, or serves a signed-in player the panel "default", "rank" or "leaderboard".
    void SignInGPS(const std::string& fromPanel);
    void SignInLeaderBoardGoogle();
    void OnPlayerConnected();
    // Reports the three scores of a signed-in player.
    void SubmitScore();
    // Asks for the rank on the board of `showRankMode`.
    void SetStringRank();
    void ShowRank();
    void SetActiveSignInBtn(bool active);
    void SettxtWorldRank(const std::string& value);
    // Puts the rank widgets on the victory or the defeat screen.
    void InstantAllAchimentGoogle(bool isVictory);
    void SetRankMode(const std::string& mode) { showRankMode = mode; }
    void ShowRankInMode(int RankMode);

    // --- Rating and other games

    // True for 5 s after a rating request.
    bool isRateProgress = false;
    // The promoted games' store links and icon addresses, and the icons fetched so far.
    std::vector<std::string> linkApp, linkIcon;
    std::vector<Picture> iconList;
    // The promoted game that shows now.
    std::string UrlMoreGame, UrlIconMoreGame;
    // The one game that is pushed by a pop-up, as the remote configuration describes it; `PushState` allows the pop-up.
    std::string UrlPush, UrlIconPush, NamePush;
    int coinRewardPush = 1500;
    int statusPush = 0;
    bool PushState = false;

    // Opens the game's store page.
    void RateInApp();
    // Shows another promoted game's icon on `img` every 5 s, for as long as it exists.
    void RandomIconMoregame(Ref<Image> img);
    // Opens the link of the promoted game that shows.
    void clickMoreGame();
    bool isUS_User() const;

private:
    Routine ShowAppOpenAdSoon();
    void RestartPurchaseTimer();
    Routine DelayIsOnPurchase();
    void Log_nameIAP_and_Price(int No);
    Routine IE_DelayRate();
    Routine RotateIcons(Ref<Image> img);
    void GeneralIcon(Ref<Image> img);
    Routine createIcon(Ref<Image> img, int indexImg);

    RoutineHandle IE_DELAY_PURCHASE, IE_DELAY_RATE, iconRotation;
};

}  // namespace hf
