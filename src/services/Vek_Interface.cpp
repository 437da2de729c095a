/*
 * Passes ad requests on to Vek_Ad after checking whether they may go out; rewarded videos are
 * requested even when ads are removed.
 */
#include "services/Vek_Interface.h"

#include "services/ads/Vek_Ad.h"

namespace hf {

void Vek_Interface::OnCreate() {
    // The first instance stays current; a later one does not replace it.
    if (!Current) Current = this;
}

void Vek_Interface::OnStart() {
    LogCountPlay();
    SignInGPSorGC();
}

void Vek_Interface::OnReturnToApp() {
    if (!isJustLaunch) ShowAppOpenAd();
}

void Vek_Interface::ShowVideoAd(int id, Callback<> callback, Callback<> failCallback) {
    // Stored before the request, as the default callback pays whatever id stands here when it
    // runs.
    RewardId = id;
    if (!callback.function) callback = {this, [this] { OnRewardAdcallback(); }};
    Vek_Ad::Current->ShowRewardedAd(std::move(callback), std::move(failCallback));
}

void Vek_Interface::ShowAppOpenAd() {
    isRemoveAds = AreAdsRemoved();
    if (!isRemoveAds && !isOnPurchase && !isRateProgress) StartRoutine(ShowAppOpenAdSoon());
}

Routine Vek_Interface::ShowAppOpenAdSoon() {
    co_await RealSeconds(0.1f);
    Vek_Ad::Current->ShowAdIfReady();
}

void Vek_Interface::ShowInterstitialAd(Callback<> callBack) {
    if (AreAdsRemoved()) return;
    Vek_Ad::Current->ShowInterstitial(std::move(callBack));
    FireEventShowInterAds();
}

}  // namespace hf
