#pragma once

#include "engine/scene/Component.h"
#include "platform/Ads.h"

namespace hf {

// The second source of ads. It gathers the player's consent, and keeps an app-open ad and an interstitial in reserve
// for `Vek_Ad`.
class AppOpenAdManager : public Component {
public:
    static inline Ref<AppOpenAdManager> Instance;

    // An app-open ad of this source shows, or closed less than 10 s ago.
    bool isShowingAd = false;

    void OnCreate() override;
    void OnStart() override;

    // Shows the app-open ad, if one is held and no other ad is too near.
    void ShowAdIfAvailable();
    // Shows the interstitial, or else starts loading one and ends the attempt at once.
    void ShowFallbackInterstitial();

private:
    void Initialize();
    void OnConsentInfoUpdated(const std::string& consentError);
    void OnConsentFormClosed(const std::string& formError);
    void OnAdEvent(const AdEvent& event);
    void OnAppOpenEvent(const AdEvent& event);
    void OnInterstitialEvent(const AdEvent& event);
    void LoadAd();
    void RequestAndLoadInterstitialAd();

    // The tier, 1 to 3, of each format's next load. A failure climbs to the next; a success stays.
    int tierIndex = 1, tier_inter_index = 1;
};

}  // namespace hf
