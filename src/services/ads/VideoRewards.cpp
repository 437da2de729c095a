// What the service facade pays for a rewarded video.

#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/screens/ManagerUIIngame.h"
#include "core/sound/SoundAndMusicController.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/state/Earn_gift.h"
#include "core/util/ActionHelper.h"
#include "engine/base/Random.h"
#include "meta/boxes/FormLuckyBox.h"
#include "meta/boxes/OpenLuckyBox.h"
#include "meta/calendar/FormDailyGift.h"
#include "meta/fighters/FormFighter.h"
#include "meta/packs/ManagePackCountDownTime.h"
#include "services/Gifts.h"
#include "services/Vek_Interface.h"
#include "services/remote/RemoteSetting.h"
#include "services/screens/SuperAds.h"
#include "session/hud/FormSaveMe.h"
#include "session/results/FormWinCampaign.h"

namespace hf {
namespace {

using namespace VideoReward;

// The daily tasks that count coin videos and gem videos.
constexpr int kCoinVideoTask = 112, kGemVideoTask = 113;
// Holds the number of the coming video, starting at 1, and is raised only after the payout.
constexpr StoredInt kRandomCoinVideos{"CountVideoCoinRandom", 1};

// Counts the daily task, pays, starts the cooldown and then shows the gift. The caller passes the
// timer method that belongs to its offer, so that each offer cools down on its own. Any key other
// than "gold" counts as a gem video.
void PayCurrency(const Gift& gift, void (ManagePackCountDownTime::*startCoolDown)()) {
    ClassPlayerPreft::SetAddQuest(gift.key == "gold" ? kCoinVideoTask : kGemVideoTask, 1);
    EarnGifts({gift});
    (Timers().*startCoolDown)();
    Sounds().PlaySound(Sfx::kCoin);
    RevealGifts({gift});
}

// Every sixth one is big.
void PayRandomCoins() {
    // The counter is read before it is raised: videos 1 to 5 draw from the small range, the 6th
    // from the big one, 7 to 11 from the small one again, and the 12th from the big one.
    const Gift coins{"gold", kRandomCoinVideos.Get() % 6 == 0 ? Random::Range(600, 1500) : Random::Range(200, 600)};
    EarnGifts({coins});
    RevealGifts({coins});
    kRandomCoinVideos.Add(1);
}

// Pays the two shop offers, whatever the scene. Other ids pass through without effect and are left
// to the scene's own function.
void PayAnywhere(int id, Vek_Interface& facade) {
    const RemoteSetting& remote = *RemoteSetting::current;
    if (id == kShopCoins) {
        PayCurrency({"gold", remote.NumberReward_ReceivedCoins_ShopCoins}, &ManagePackCountDownTime::Click);
        facade.LogEventString("Reward_ShopCoins");
    } else if (id == kShopGems) {
        PayCurrency({"gem", remote.NumberReward_ReceivedGems_ShopGems}, &ManagePackCountDownTime::Click4);
    }
}

void PayAtHome(int id, Vek_Interface& facade, ManagerUIHome& home) {
    const RemoteSetting& remote = *RemoteSetting::current;
    if (id >= kFirstLuckyBox && id <= kLastLuckyBox) {
        // Boxes are indexed from 0 but logged from 1, so the id kFirstLuckyBox + 2 opens box 2 and
        // is logged as 3. The range check above keeps the index from going negative, and at()
        // throws if the form has fewer boxes than ids.
        home.formLuckyBox->LuckyBox.at(id - kFirstLuckyBox)->ByVideo();
        return facade.LogOpenLucKyBoxByVideo(id - kFirstLuckyBox + 1);
    }
    // An id that belongs to another scene matches no case and pays nothing here.
    switch (id) {
        case kLuckyWheel: Timers().VideoLucKyWheel(); return facade.LogEventString("Reward_LuckyWheel");
        case kFreeCoins:
            PayCurrency({"gold", remote.NumberReward_ReceivedCoins_FreeShop}, &ManagePackCountDownTime::Click2);
            return facade.LogEventString("Reward_ShopFree");
        case kFreeGems:
            return PayCurrency({"gem", remote.NumberReward_ReceivedGems_FreeShop}, &ManagePackCountDownTime::Click3);
        case kUpgradePower: home.formFighter->Upgrade_power_By_Video(); return facade.UpgradeByVideo();
        case kUpgradeLimit: home.formFighter->Upgrade_LimitLV_By_Video(); return facade.UpgradeByVideo();
        case kDoubleDailyGift: home.formDailyGift->DisableX2(); return facade.LogX2DailyGift();
        case kLadder: return home.formSuperAds->WatchAds();
    }
}

// Hands the reward to the form that offered it, or pays random coins. The screens must exist, as
// they are used without a check.
void PayInPlay(int id, Vek_Interface& facade, ManagerUIIngame& screens) {
    switch (id) {
        case kRevive: screens.formSaveMe->RewardCallBack(); return facade.LogEventString("Reward_Replay");
        case kRandomCoins: PayRandomCoins(); return facade.RandomCoinVideo();
        case kVictory: return screens.formWinCampaign->OnRewardAdcallback();
    }
}

}  // namespace

// Pays for the video named by RewardId, then counts it. The scene is read once before any payout,
// so both checks below see the same value, and at most one of the two scene functions runs. Each
// dereferences its screen manager, which therefore has to be alive in that scene.
void Vek_Interface::OnRewardAdcallback() {
    const TypeScene scene = ActionHelper::GetCurrentScene();
    PayAnywhere(RewardId, *this);
    if (scene == TypeScene::HomeScene) PayAtHome(RewardId, *this, *ManagerUIHome::current);
    if (scene == TypeScene::GameplayScene) PayInPlay(RewardId, *this, *ManagerUIIngame::current);
    // Comes after the payouts and counts the video even if its id matched no reward in this scene.
    FireEventShowRewardAds();
    Earn_gift::Up();
}

}  // namespace hf
