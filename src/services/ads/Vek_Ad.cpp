/*
 * Drives the mediation client and turns its events into game state. Initialization starts the
 * loading, requests show an ad if one is ready, and OnAdEvent passes what the client reports to
 * the handler for that format. The handlers stop and restart time, run the stored callbacks and
 * load the next ad. Two flags, isShowingNormalAd and isShowingAOA, keep an app-open ad from
 * following another full-screen ad too closely, so each path that shows an ad must set its flag
 * and each ending must clear it.
 */
#include "services/ads/Vek_Ad.h"

#include <spdlog/spdlog.h>

#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/state/DeveloperKeys.h"
#include "core/util/ActionHelper.h"
#include "core/util/Singleton.h"
#include "meta/campaign/FormCampaign.h"
#include "platform/Clients.h"
#include "platform/Device.h"
#include "services/Vek_Interface.h"
#include "services/ads/AppOpenAdManager.h"
#include "services/ads/DeviceInfo.h"
#include "services/ads/PanelLoadingShowAds.h"
#include "services/analytics/Analytics_Setup.h"
#include "services/analytics/Tracking.h"
#include "session/Done_GameController.h"

namespace hf {
namespace {

using Kind = AdEvent::Kind;

constexpr float kNormalAdQuietSeconds = 2.f, kAppOpenQuietSeconds = 8.f, kAppOpenCoverSeconds = 2.f;

AdClient& Client() { return *Clients::Get().mediation; }
const Settings::Mediation& Account() { return Settings::current.ads; }

// Doubles the wait with each failure in a row: 2 s after the first, 8 s after the third, and 64 s
// from the sixth on. The cap also keeps the shift within the range of an int.
float RetryDelay(int failures) { return float(1 << std::min(6, failures)); }

std::vector<Ref<PanelLoadingShowAds>> AppOpenCovers() {
    std::vector<Ref<PanelLoadingShowAds>> covers;
    if (ManageUIAllScene::current) covers.push_back(ManageUIAllScene::current->panelLoadingShowAoa);
    const auto home = ManagerUIHome::current;
    if (home && home->formCampaign && home->formCampaign->object.IsActive())
        covers.push_back(home->panelLoadingShowAdsOnCampaign);
    // A screen may exist without its panel, and the callers use each cover without a check, so
    // empty references are dropped here.
    std::erase_if(covers, [](const auto& cover) { return !cover; });
    return covers;
}

void HideInterstitialCover() {
    const auto screens = ManageUIAllScene::current;
    if (screens && screens->panelLoadingShowAds) screens->panelLoadingShowAds->Hide();
}

}  // namespace

bool AdsRemovedForever() { return ClassPlayerPreft::removeAdsForever.Get() == 1; }

bool AreAdsRemoved() { return AdsRemovedForever() || kAdsRemovedBySubscription.Get() == 1; }

void Vek_Ad::OnCreate() {
    // If this instance is not accepted as the single one, it must leave before it replaces the
    // client's listener.
    if (!RegisterSingle(Current, *this)) return;
    // Set before Initialize, so that the events of the first loads already have a receiver.
    Client().listener = Callback<const AdEvent&>{this, [this](const AdEvent& event) { OnAdEvent(event); }};
    Client().Initialize(Account().sdkKey, Callback<bool>{this, [this](bool succeeded) {
                                                             if (succeeded) OnInitialized();
                                                         }});
}

void Vek_Ad::OnInitialized() {
    if (kEnableMediation.Get()) Client().ShowDebugger();
    LoadAppOpenAd();
    LoadInterstitial();
    LoadRewardedAd();
    // A weak device never loads a banner here. On the others the banner is loaded first, and
    // ShowBanner then decides whether the player still gets ads.
    if (!DeviceInfo::IsWeakDevice(Device::Model(), Device::MemoryMb())) {
        Client().Load(AdFormat::Banner, Account().bannerAdUnitId);
        ShowBanner();
    }
    Client().Load(AdFormat::MRec, Account().mrecAdUnitId);
}

void Vek_Ad::OnAdEvent(const AdEvent& event) {
    // Revenue is reported for every format, banner and MRec included, so it is handled before the
    // split by format.
    if (event.kind == Kind::Paid) return OnAdRevenuePaidEvent(event);
    if (!event.error.empty()) spdlog::info("{} ad {}: {}", NameOf(event.format), event.unitId, event.error);
    if (event.format == AdFormat::Interstitial) OnInterstitialEvent(event);
    if (event.format == AdFormat::Rewarded) OnRewardedEvent(event);
    if (event.format == AdFormat::AppOpen) OnAppOpenEvent(event);
}

void Vek_Ad::OnAdRevenuePaidEvent(const AdEvent& event) {
    const std::vector<EventParameter> parameters{{"ad_platform", Account().name}, {"ad_source", event.network},
                                                 {"ad_unit_name", event.unitId},  {"ad_format", NameOf(event.format)},
                                                 {"value", event.revenue},        {"currency", "USD"}};
    // The same parameters go out under two event names, and the revenue goes to attribution as
    // well.
    Analytics_Setup::Send("ad_impression", parameters);
    Analytics_Setup::Send("ad_impression_mediation", parameters);
    AttributionTracking::LogAdRevenue(event.network, Account().name, event.revenue, "USD", NameOf(event.format));
}

void Vek_Ad::EndNormalAdSoon() {
    StartRoutine(ActionHelper::StartAction([this] { isShowingNormalAd = false; }, kNormalAdQuietSeconds));
}

// --- Interstitial

void Vek_Ad::LoadInterstitial() { Client().Load(AdFormat::Interstitial, Account().interAdUnitId); }

void Vek_Ad::ShowInterstitial(Callback<> callBack) {
    // Stored before the readiness check, so that the callback is in place on the fallback path
    // too. SetOffLoading is what runs it.
    CallBackInterAds = std::move(callBack);
    if (!Client().IsReady(AdFormat::Interstitial)) return AppOpenAdManager::Instance->ShowFallbackInterstitial();
    Client().Show(AdFormat::Interstitial);
    // Set with the request and not only at Displayed, so that ShowAdIfReady already refuses an
    // app-open ad in between.
    isShowingNormalAd = true;
    OnStartInterAds.Emit();
}

void Vek_Ad::OnInterstitialEvent(const AdEvent& event) {
    switch (event.kind) {
        case Kind::Loaded: retryAttemptInter = 0; break;
        case Kind::LoadFailed:
            // The count goes up before the delay is worked out, so the first retry comes after 2
            // s. A successful load sets it back to 0.
            Invoke("LoadInterstitial", RetryDelay(++retryAttemptInter), [this] { LoadInterstitial(); });
            break;
        case Kind::Displayed:
            isShowingNormalAd = true;
            Time::scale = 0.f;
            break;
        case Kind::Hidden:
            // Time has to run again for the delayed actions started below, because their waits
            // would not end at scale 0.
            Time::scale = 1.f;
            OnCloseInterAds.Emit();
            EndNormalAdSoon();
            LoadInterstitial();
            SetOffLoading();
            break;
        case Kind::DisplayFailed:
            Time::scale = 1.f;
            LoadInterstitial();
            // No ad was seen, so the flag is cleared at once, without the quiet time that follows
            // a closed ad.
            isShowingNormalAd = false;
            SetOffLoading();
            break;
        default: break;
    }
}

void Vek_Ad::SetOffLoading() {
    // The member is emptied before the callback runs. A callback that asks for another
    // interstitial can thus store a new one without losing it, and a second call does not repeat
    // the old one.
    std::exchange(CallBackInterAds, {})();
    StartRoutine(ActionHelper::StartAction(HideInterstitialCover, 0.5f));
}

// --- Rewarded

void Vek_Ad::LoadRewardedAd() { Client().Load(AdFormat::Rewarded, Account().RewardAdUnitId); }

void Vek_Ad::ShowRewardedAd(Callback<> callback, Callback<> failedCallback) {
    // Leaves before the callbacks are stored, so neither of them runs for a video that was not
    // ready.
    if (!Client().IsReady(AdFormat::Rewarded)) return spdlog::info("Show Reward Ads : False");
    Client().Show(AdFormat::Rewarded);
    isShowingNormalAd = true;
    // Cleared for each video, so that a reward earned in an earlier one cannot count for this one.
    isWatchedVideo = false;
    RewardedCompleteCallback = std::move(callback);
    RewardedFailedCallback = std::move(failedCallback);
    Vek_Interface::Current->LogReward();
}

void Vek_Ad::OnRewardedEvent(const AdEvent& event) {
    switch (event.kind) {
        case Kind::Loaded: retryAttemptReward = 0; break;
        case Kind::LoadFailed:
            Invoke("LoadRewardedAd", RetryDelay(++retryAttemptReward), [this] { LoadRewardedAd(); });
            break;
        case Kind::Displayed: isShowingNormalAd = true; break;
        // Only marks the reward. The callback waits for Hidden, which relies on this event
        // arriving first.
        case Kind::RewardEarned: isWatchedVideo = true; break;
        case Kind::Hidden:
            if (isWatchedVideo) {
                RewardedCompleteCallback();
                OnRewardedVideoAds.Emit();
            } else {
                RewardedFailedCallback();
            }
            Time::scale = 1.f;
            LoadRewardedAd();
            EndNormalAdSoon();
            break;
        // Neither callback runs here, since the player saw no video to finish or to close early.
        case Kind::DisplayFailed:
            LoadRewardedAd();
            isShowingNormalAd = false;
            break;
        default: break;
    }
}

// --- App-open

void Vek_Ad::LoadAppOpenAd() { Client().Load(AdFormat::AppOpen, Account().AppOpenAdUnitId); }

void Vek_Ad::ShowAdIfReady() {
    // Three sources can block the ad: an app-open ad of this client, an interstitial or rewarded
    // ad, and an app-open ad of the other manager. The first two flags outlast their ads by a few
    // seconds.
    if (isShowingAOA || isShowingNormalAd || AppOpenAdManager::Instance->isShowingAd) return;
    if (!Client().IsReady(AdFormat::AppOpen)) {
        AppOpenAdManager::Instance->ShowAdIfAvailable();
        // A failed app-open load has no timed retry, unlike the other full-screen formats, so this
        // is where a new one is requested.
        return LoadAppOpenAd();
    }
    ShowAppOpenCovers();
    Client().Show(AdFormat::AppOpen);
    isShowingAOA = true;
}

void Vek_Ad::OnAppOpenEvent(const AdEvent& event) {
    switch (event.kind) {
        case Kind::Displayed: Time::scale = 0.f; return;
        // A failure too must leave a paused game paused.
        case Kind::Hidden:
        case Kind::DisplayFailed: ResumeAfterAppOpenAd(); break;
        default: return;
    }
    // Reached after both a closed and a failed ad. The flag stays set for another 8 s, while the
    // next ad is already loading.
    StartRoutine(ActionHelper::StartAction([this] { isShowingAOA = false; }, kAppOpenQuietSeconds));
    LoadAppOpenAd();
}

void Vek_Ad::ShowAppOpenCovers() {
    // The cover counts game time, which stands still once the ad is displayed, so
    // ResumeAfterAppOpenAd hides it explicitly.
    for (const auto& cover : AppOpenCovers()) cover->Show(kAppOpenCoverSeconds);
}

void Vek_Ad::HideAppOpenCovers() {
    for (const auto& cover : AppOpenCovers()) cover->Hide();
}

void Vek_Ad::ResumeAfterAppOpenAd() {
    const auto session = Done_GameController::Current;
    // Time stays stopped only if there is a session, its Game_state is set and the pause screen is
    // open. In any other case, such as on the home screen with no session, the scale returns to 1.
    Time::scale = session && session->Game_state && isPause ? 0.f : 1.f;
    HideAppOpenCovers();
}

// --- Banner and MRec

void Vek_Ad::ShowBanner() {
    if (!AreAdsRemoved()) Client().Show(AdFormat::Banner);
}

// Has no check for removed ads, so a banner already on screen can still be taken down after a
// purchase.
void Vek_Ad::HideBanner() { Client().Hide(AdFormat::Banner); }

void Vek_Ad::LoadMRec() {
    if (!AreAdsRemoved()) Client().Load(AdFormat::MRec, Account().mrecAdUnitId);
}

void Vek_Ad::ShowMRec() {
    if (AreAdsRemoved()) return;
    StopMRecAutoRefresh();
    Client().Show(AdFormat::MRec);
}

void Vek_Ad::StopMRecAutoRefresh() { Client().StopAutoRefresh(AdFormat::MRec); }

void Vek_Ad::DestroyMREC() {
    StopMRecAutoRefresh();
    Client().Hide(AdFormat::MRec);
    // Fetches the ad for the next ShowMRec. LoadMRec skips this once ads are removed, while the
    // hiding above happens regardless.
    LoadMRec();
}

}  // namespace hf
