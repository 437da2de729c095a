/*
 * Keeps the game's tunables and the pushed-game offer in step with the remote configuration. Two
 * triggers lead to the same copy: the network callback, connected at creation, and a routine that
 * waits one second after the start. Each pass takes a configuration from RemoteConfigManager,
 * overwrites the members here, then fills in the service facade if one exists. Other code reads
 * the results through the shared `current`.
 */
#include "services/remote/RemoteSetting.h"

#include "core/state/ClassPlayerPreft.h"
#include "core/state/StoredKey.h"
#include "platform/Links.h"
#include "services/Vek_Interface.h"
#include "services/net/NetManager.h"
#include "services/remote/RemoteConfigManager.h"

namespace hf {
namespace {

// One entry per slot of `hesodame`, in the same order. A remote coefficient of 100 gives 0.7 for
// fighter 0 and 0.805 for fighter 3.
constexpr std::array kDamageFactors{0.007f, 0.007f, 0.007f, 0.00805f, 0.01f, 0.01799f, 0.01f};

void CopyPushedGame(const RemoteConfigData& config, Vek_Interface& facade) {
    facade.UrlPush = config.Get<std::string>("z_UrlPush_Android");
    facade.statusPush = config.Get<int>("z_statusPush_Android");
    facade.coinRewardPush = config.Get<int>("z_coinRewardPush_Android");
    facade.NamePush = config.Get<std::string>("z_PushGameName_Android");
    facade.UrlIconPush = config.Get<std::string>("z_UrlIconPush_Android");
    // Any status but 1 clears the stored `push`, so a later status of 1 can raise PushState again.
    // While `push` is nonzero, a status of 1 leaves PushState as it was.
    if (facade.statusPush != 1) {
        ClassPlayerPreft::push.Set(0);
    } else if (ClassPlayerPreft::push.Get() == 0) {
        facade.PushState = true;
    }
    // Without a link the pop-up would be blank.
    if (!IsWebAddress(facade.UrlPush)) facade.PushState = false;
}

}  // namespace

void RemoteSetting::OnCreate() {
    current = this;
    NetManager::OnCallback.Connect(this, [this] { GetRemoteConfig(); });
}

void RemoteSetting::OnStart() { StartRoutine(DelayGetRemote()); }

Routine RemoteSetting::DelayGetRemote() {
    co_await Seconds(1.f);
    GetRemoteConfig();
}

// Safe to repeat, since each pass assigns and accumulates nothing. The tunables are copied even
// when there is no facade yet.
void RemoteSetting::GetRemoteConfig() {
    const RemoteConfigData config = RemoteConfigManager::Config();
    CopyFrom(config);
    if (Vek_Interface::Current) CopyPushedGame(config, *Vek_Interface::Current);
}

void RemoteSetting::CopyFrom(const RemoteConfigData& config) {
    for (int i = 0; i < std::ssize(hesodame); ++i) {
        // The keys end in the fighter's index, from 0 to 6, and hold whole numbers; the factor
        // turns them into fractions.
        const int coefficient = config.Get<int>("New_Coefficient_Of_Damage_Fighter" + std::to_string(i));
        hesodame[i] = float(coefficient) * AdditionalCoefficients(i);
    }

// Each of these has the name of its key.
#define COPY(field) field = config.Get<decltype(field)>(#field)
    // `decltype` makes each read ask for its member's own type, such as bool for
    // isShowAdsOnBtnBack or float for bossHP_Ratio. Renaming a member also changes the key it
    // reads, so the configuration must change with it.
    COPY(CountNumberDie_StartOffer);
    COPY(CountNumberDie_GreatOffer);
    COPY(CountNumberDie_SuperOffer);
    COPY(LevelFirstShowAds);
    COPY(LevelNextShowAds);
    COPY(isShowAdsOnBtnBack);
    COPY(level_introduce_removeAds);
    COPY(step_introduce_removeAds);
    COPY(minRate);
    COPY(maxRate);
    COPY(stepRate);
    COPY(TurnOnSaleFighter);
    COPY(endSaleTime);
    COPY(Level_Active_show_SaleFighter);
    COPY(SaleX2coin_Forever);
    COPY(Minutes_TimeSaleX2CoinForever);
    COPY(CoinToUseLuckyWheel);
    COPY(bossHP_Ratio);
    COPY(FirstPlay_GiftGems_Number);
    COPY(FirstPlay_GiftGold_Number);
    COPY(limit_saveme);
    COPY(Revival_Gems_Number);
    COPY(Revival_Gems_Number1);
    COPY(Revival_Gems_Number2);
    COPY(Revival_Gems_Number3);
    COPY(Revival_Gems_Number4);
    COPY(NumberReward_ReceivedGems_FreeShop);
    COPY(NumberReward_ReceivedGems_ShopGems);
    COPY(NumberReward_ReceivedCoins_FreeShop);
    COPY(NumberReward_ReceivedCoins_ShopCoins);
    COPY(CountTimePlaytoCheckUser);
    COPY(Minutes_NewUser_RewardLuckyWheel);
    COPY(Minutes_NewUser_RewardShop_Coins);
    COPY(Minutes_NewUser_RewardShop_Gems);
    COPY(Minutes_NewUser_RewardFreeShop_Coins);
    COPY(Minutes_NewUser_RewardFreeShop_Gems);
    COPY(Minutes_FreeUser_RewardLuckyWheel);
    COPY(Minutes_FreeUser_RewardShop_Coins);
    COPY(Minutes_FreeUser_RewardShop_Gems);
    COPY(Minutes_FreeUser_RewardFreeShop_Coins);
    COPY(Minutes_FreeUser_RewardFreeShop_Gems);
    COPY(Minutes_PaidUser_RewardLuckyWheel);
    COPY(Minutes_PaidUser_RewardShop_Coins);
    COPY(Minutes_PaidUser_RewardShop_Gems);
    COPY(Minutes_PaidUser_RewardFreeShop_Coins);
    COPY(Minutes_PaidUser_RewardFreeShop_Gems);
    COPY(versionAndroid);
    COPY(versionIOS);
#undef COPY
}

// The signed `std::ssize` keeps the comparison correct for a negative index, which yields 0 like
// one past the end.
float RemoteSetting::AdditionalCoefficients(int index) {
    return index >= 0 && index < std::ssize(kDamageFactors) ? kDamageFactors[index] : 0.f;
}

}  // namespace hf
