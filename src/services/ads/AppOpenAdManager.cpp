/*
 * Runs the second ad source from start-up to the end of an ad. Start-up sets one listener for ad
 * events, asks for the consent state and starts the client, which then loads an app-open ad and an
 * interstitial. After that, events drive the work: failed loads walk through the unit tiers, and
 * shown or closed ads update the flags here and in `Vek_Ad` that ShowAdIfAvailable checks.
 * `Vek_Ad::Current` must exist before an ad is shown or its events arrive.
 */
#include "services/ads/AppOpenAdManager.h"

#include <spdlog/spdlog.h>

#include "core/util/ActionHelper.h"
#include "core/util/Singleton.h"
#include "platform/Clients.h"
#include "services/ads/Vek_Ad.h"
#include "services/analytics/Tracking.h"

namespace hf {
namespace {

using Kind = AdEvent::Kind;

constexpr int kTiers = 3;
constexpr float kQuietSeconds = 10.f;

AdClient& Client() { return *Clients::Get().secondAds; }
ConsentClient& Consent() { return Clients::Get().consent; }
const Settings::SecondSource& Account() { return Settings::current.secondAds; }

// Moves on after a failed load. False when the last tier has failed, and the ladder is back at its foot.
bool Climb(int& tier) {
    // 1 becomes 2 and 2 becomes 3, both true; 3 becomes 3 % 3 + 1 = 1 and gives false. The callers
    // then stop loading, so a run of failures ends after tier 3 instead of circling.
    tier = tier % kTiers + 1;
    return tier != 1;
}

}  // namespace

void AppOpenAdManager::OnCreate() { RegisterSingle(Instance, *this); }

void AppOpenAdManager::OnStart() {
    // Set before Initialize, so that no event of the first loads is missed.
    Client().listener = Callback<const AdEvent&>{this, [this](const AdEvent& event) { OnAdEvent(event); }};
    Consent().RequestUpdate(Callback<const std::string&>{this, [this](auto& error) { OnConsentInfoUpdated(error); }});
    Initialize();
}

// Runs at the start, and again when the consent form has closed and ads may be requested. Each
// success starts both loads.
void AppOpenAdManager::Initialize() {
    Client().Initialize("", Callback<bool>{this, [this](bool succeeded) {
                                               if (!succeeded)
                                                   return spdlog::warn("The second ad source failed to start");
                                               LoadAd();
                                               RequestAndLoadInterstitialAd();
                                           }});
}

void AppOpenAdManager::OnConsentInfoUpdated(const std::string& consentError) {
    if (!consentError.empty()) return spdlog::warn("CONSENT ERROR 1: {}", consentError);
    Consent().ShowFormIfRequired(
        Callback<const std::string&>{this, [this](auto& error) { OnConsentFormClosed(error); }});
}

void AppOpenAdManager::OnConsentFormClosed(const std::string& formError) {
    if (!formError.empty()) return spdlog::info("Consent gathering failed. Form error: {}", formError);
    if (Consent().CanRequestAds()) Initialize();
}

void AppOpenAdManager::OnAdEvent(const AdEvent& event) {
    if (!event.error.empty()) spdlog::info("{} ad {}: {}", NameOf(event.format), event.unitId, event.error);
    if (event.kind == Kind::Paid) {
        AttributionTracking::LogAdRevenue(event.network, Account().name, event.revenue, "USD", NameOf(event.format));
    } else if (event.format == AdFormat::AppOpen) {
        OnAppOpenEvent(event);
    } else {
        OnInterstitialEvent(event);
    }
}

// Tiers count from 1 and units from 0, so tier 1 takes unit 0. The account needs three units for
// the format, or `at` throws.
void AppOpenAdManager::LoadAd() { Client().Load(AdFormat::AppOpen, Account().appOpenUnits.at(tierIndex - 1)); }

void AppOpenAdManager::ShowAdIfAvailable() {
    Vek_Ad& ads = *Vek_Ad::Current;
    // `isShowingAd` also covers the 10 s after closing, so a request 6 s after an app-open ad has
    // closed shows nothing.
    if (!Client().IsReady(AdFormat::AppOpen) || isShowingAd || ads.isShowingNormalAd || ads.isShowingAOA) return;
    ads.ShowAppOpenCovers();
    Client().Show(AdFormat::AppOpen);
}

void AppOpenAdManager::OnAppOpenEvent(const AdEvent& event) {
    switch (event.kind) {
        case Kind::LoadFailed:
            if (Climb(tierIndex)) LoadAd();
            break;
        case Kind::Displayed: isShowingAd = true; break;
        case Kind::Hidden:
            Vek_Ad::Current->ResumeAfterAppOpenAd();
            StartRoutine(ActionHelper::StartAction([this] { isShowingAd = false; }, kQuietSeconds));
            // The held ad is used up, so the next one is loaded now, from the tier that last
            // worked.
            LoadAd();
            break;
        case Kind::DisplayFailed:
            // Behind the pause screen the covers' own timers would never run out.
            Vek_Ad::Current->HideAppOpenCovers();
            LoadAd();
            break;
        default: break;
    }
}

void AppOpenAdManager::RequestAndLoadInterstitialAd() {
    Client().Load(AdFormat::Interstitial, Account().interstitialUnits.at(tier_inter_index - 1));
}

void AppOpenAdManager::ShowFallbackInterstitial() {
    if (!Client().IsReady(AdFormat::Interstitial)) {
        RequestAndLoadInterstitialAd();
        return Vek_Ad::Current->SetOffLoading();
    }
    Client().Show(AdFormat::Interstitial);
    // Set at once, without waiting for the Displayed event, so that no app-open ad can slip in
    // between.
    Vek_Ad::Current->isShowingNormalAd = true;
}

void AppOpenAdManager::OnInterstitialEvent(const AdEvent& event) {
    Vek_Ad& ads = *Vek_Ad::Current;
    switch (event.kind) {
        case Kind::LoadFailed:
            if (Climb(tier_inter_index)) RequestAndLoadInterstitialAd();
            break;
        case Kind::Displayed:
            ads.isShowingNormalAd = true;
            Time::scale = 0.f;
            break;
        case Kind::Hidden:
            ads.EndNormalAdSoon();
            Time::scale = 1.f;
            ads.SetOffLoading();
            break;
        case Kind::DisplayFailed:
            // ShowFallbackInterstitial has already raised this flag, so it has to be dropped here.
            // The time scale needs no restoring, since it is Displayed that stops it.
            ads.isShowingNormalAd = false;
            ads.SetOffLoading();
            break;
        default: break;
    }
}

}  // namespace hf
