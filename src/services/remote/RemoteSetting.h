#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace hf {

class RemoteConfigData;

// The tunables that a server may change. They are copied from the stored configuration one second after the start, and
// after each download; the built-in configuration is `data/services/remote_config.json`.
class RemoteSetting : public Component {
public:
    static inline Ref<RemoteSetting> current;

    // Defeats before each offer is introduced.
    int CountNumberDie_StartOffer = 1, CountNumberDie_GreatOffer = 5, CountNumberDie_SuperOffer = 10;

    // Interstitials start at a level, and then come every so many levels; 0 or less is never.
    int LevelFirstShowAds = 2, LevelNextShowAds = 1;
    // An interstitial may show when a home screen is closed.
    bool isShowAdsOnBtnBack = true;
    // The remove-ads pop-up starts at a level, and then follows every n-th victory; 0 is never.
    int level_introduce_removeAds = 5, step_introduce_removeAds = 2;
    // The range of the level at which a rating is asked for, and the victories between requests; 0 is never.
    int minRate = 30, maxRate = 50, stepRate = 3;

    // The donate screen's rhythm, and the daily challenge's play count after the daily reset. No server changes these.
    int step_donate_afterBuy = 3, step_donate_affterShow = 3, donate_level_show = 5;
    int LvReSetDailyChallenger = 0;

    // The fighter sale: its switch, its length in minutes, and the level from which it runs.
    int TurnOnSaleFighter = 0, endSaleTime = 60, Level_Active_show_SaleFighter = 4;
    // The daily sale of double coins: its switch and its length.
    int SaleX2coin_Forever = 0, Minutes_TimeSaleX2CoinForever = 60;
    int CoinToUseLuckyWheel = 2500;

    // Each fighter's damage factor.
    std::array<float, 7> hesodame{};
    float bossHP_Ratio = 0.f;
    int FirstPlay_GiftGems_Number = 5, FirstPlay_GiftGold_Number = 0;

    // Revives in a session, and the gem prices of the second to the sixth.
    int limit_saveme = 3;
    int Revival_Gems_Number = 5, Revival_Gems_Number1 = 5, Revival_Gems_Number2 = 5, Revival_Gems_Number3 = 5,
        Revival_Gems_Number4 = 5;

    // What the four shop videos pay.
    int NumberReward_ReceivedGems_FreeShop = 1, NumberReward_ReceivedGems_ShopGems = 1;
    int NumberReward_ReceivedCoins_FreeShop = 200, NumberReward_ReceivedCoins_ShopCoins = 200;

    // Starts after which a new user who has bought nothing counts as a free user.
    int CountTimePlaytoCheckUser = 20;
    // The cool-down of each video, for each class of user.
    int Minutes_NewUser_RewardLuckyWheel = 20;
    int Minutes_NewUser_RewardShop_Coins = 20, Minutes_NewUser_RewardShop_Gems = 20;
    int Minutes_NewUser_RewardFreeShop_Coins = 20, Minutes_NewUser_RewardFreeShop_Gems = 20;
    int Minutes_FreeUser_RewardLuckyWheel = 10;
    int Minutes_FreeUser_RewardShop_Coins = 10, Minutes_FreeUser_RewardShop_Gems = 10;
    int Minutes_FreeUser_RewardFreeShop_Coins = 10, Minutes_FreeUser_RewardFreeShop_Gems = 10;
    int Minutes_PaidUser_RewardLuckyWheel = 30;
    int Minutes_PaidUser_RewardShop_Coins = 30, Minutes_PaidUser_RewardShop_Gems = 30;
    int Minutes_PaidUser_RewardFreeShop_Coins = 30, Minutes_PaidUser_RewardFreeShop_Gems = 30;

    // The newest version; the update screen opens when the game is older.
    float versionAndroid = 0.f, versionIOS = 1.f;

    void OnCreate() override;
    void OnStart() override;

    // Copies the stored configuration here, and its pushed game to the service facade.
    void GetRemoteConfig();
    // Takes the tunables of a configuration.
    void CopyFrom(const RemoteConfigData& config);
    // What one point of a fighter's remote damage coefficient is worth; 0 for an unknown fighter.
    static float AdditionalCoefficients(int index);

private:
    Routine DelayGetRemote();
};

}  // namespace hf
