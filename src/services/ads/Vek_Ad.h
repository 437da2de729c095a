#pragma once

#include "core/state/StoredKey.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace hf {

struct AdEvent;

inline constexpr StoredInt kAdsRemovedBySubscription{"removeAdsForeverSub"};

// Whether a pack has ended the ads for good.
bool AdsRemovedForever();
// Whether a pack or the subscription has ended the ads.
bool AreAdsRemoved();

// Owns the mediation client: keeps an ad of every format loaded, and shows it on request. When it has no interstitial
// or app-open ad, `AppOpenAdManager` is asked.
class Vek_Ad : public Component {
public:
    static inline Ref<Vek_Ad> Current;
    static inline Signal<> OnStartInterAds, OnCloseInterAds, OnRewardedVideoAds;

    // An interstitial or a rewarded ad shows, or closed less than 2 s ago.
    bool isShowingNormalAd = false;
    // An app-open ad of this source shows, or closed less than 8 s ago.
    bool isShowingAOA = false;
    // The pause screen is open.
    bool isPause = false;

    void OnCreate() override;

    // `callBack` runs exactly once, when the attempt ends.
    void ShowInterstitial(Callback<> callBack);
    // Ends an interstitial attempt.
    void SetOffLoading();
    // Runs `callback` if the video is watched, `failedCallback` if it is closed early, and neither if none shows.
    void ShowRewardedAd(Callback<> callback, Callback<> failedCallback = {});
    // Shows an app-open ad, unless another full-screen ad is too near.
    void ShowAdIfReady();

    void ShowBanner();
    void HideBanner();

    // The MRec is the medium-rectangle ad.
    void LoadMRec();
    void ShowMRec();
    void StopMRecAutoRefresh();
    // Hides the MRec, and loads the next.
    void DestroyMREC();

    // What both sources do around an app-open ad: cover the screen before it, and set time going after it.
    void ShowAppOpenCovers();
    void HideAppOpenCovers();
    void ResumeAfterAppOpenAd();
    // Clears `isShowingNormalAd` 2 s from now.
    void EndNormalAdSoon();

private:
    void OnInitialized();
    void OnAdEvent(const AdEvent& event);
    void OnInterstitialEvent(const AdEvent& event);
    void OnRewardedEvent(const AdEvent& event);
    void OnAppOpenEvent(const AdEvent& event);
    void OnAdRevenuePaidEvent(const AdEvent& event);
    void LoadInterstitial();
    void LoadRewardedAd();
    void LoadAppOpenAd();

    // Load failures in a row.
    int retryAttemptInter = 0, retryAttemptReward = 0;
    bool isWatchedVideo = false;
    Callback<> RewardedCompleteCallback, RewardedFailedCallback, CallBackInterAds;
};

}  // namespace hf
