/*
 * Decides what pops up after a won or lost session, and when an interstitial ad runs.
 * `Show_Prioritize_rate_push_offer` branches on `stateWinLose`, which must be set before the call.
 * Each branch then tries its rules in order of priority, and a rule that returns true ends the
 * search. Stored flags and counters carry the state from one session to the next, so the order of
 * the rules also decides which counters advance.
 */
#include <spdlog/spdlog.h>

#include "engine/base/Random.h"
#include "meta/home/FormPushGame.h"
#include "meta/home/FormRate5Star.h"
#include "meta/packs/ManagePackCountDownTime.h"
#include "meta/shop/FormDonate.h"
#include "meta/shop/FormOffer.h"
#include "meta/shop/FormRemoveAdsPopUpBig.h"
#include "meta/tutorials/TutorialNextLevel.h"
#include "meta/tutorials/TutorialReplay.h"
#include "meta/tutorials/TutorialUpgrade.h"
#include "services/Vek_Interface.h"
#include "services/ads/PanelLoadingShowAds.h"
#include "services/ads/Vek_Ad.h"
#include "services/remote/RemoteSetting.h"
#include "session/controller/Shared.h"

namespace hf {

using namespace controller;

namespace {

// Victories counted towards the request for a rating.
constexpr StoredInt kVictoriesUnrated{"sovan"};

const RemoteSetting& Remote() { return *RemoteSetting::current; }

// A step of 0 means never, and the test for it comes first because a remainder by 0 is undefined.
bool IsMultiple(int count, int step) { return step != 0 && count % step == 0; }

// The rules that return a bool say whether they have acted, which ends the search.

bool TeachAfterDefeat() {
    if (!Stored::TutorialUpgrade.Exists()) {
        Screens().tutorialUpgrade->BeginTutorialUpgrade();
        return true;
    }
    // The replay lesson waits until `TutorialUpgradeFighter1_Limit` is stored. After a boss fight
    // nothing opens, yet the result is still true, so no other prompt follows that defeat.
    if (Stored::TutorialReplay.Exists() || !Stored::TutorialUpgradeFighter1_Limit.Exists()) return false;
    if (!Playing(PlayType::kBoss)) Screens().tutorialReplay->Open();
    return true;
}

bool PromoteOtherGame() {
    if (Stored::countToPush.Get() <= 2 || !Vek_Interface::Current->PushState || Stored::isShowPush.Get() != 0 ||
        Stored::CountTimeStartGame.Get() <= 1)
        return false;
    // Stored before the form opens, so the promotion appears once.
    Stored::isShowPush.Set(1);
    Screens().formPushGame->EnablePush();
    return true;
}

// Each offer is introduced only after the one before it.
bool IntroduceOffer() {
    for (std::size_t tab = 0; tab < kOffers.size(); ++tab) {
        const DefeatOffer& offer = kOffers[tab];
        if (!offer.IsOpen() || offer.introduced.Exists()) continue;
        // If tab 0 has not been introduced, tab 1 is passed over even when it is open. The loop
        // stops at the first match, so one defeat introduces at most one offer.
        if (tab > 0 && !kOffers[tab - 1].introduced.Exists()) continue;
        SharedScreens().formOffer->Show1(int(tab));
        offer.introduced.Set(1);
        return true;
    }
    return false;
}

void RepeatOffers() {
    // Unlike the introduction, this does not stop at the first match: it calls `Show1` for each
    // offer introduced but not bought.
    for (std::size_t tab = 0; tab < kOffers.size(); ++tab) {
        if (kOffers[tab].introduced.Get() == 1 && !kOffers[tab].bought.Exists())
            SharedScreens().formOffer->Show1(int(tab));
    }
}

void OfferToRemoveAds() {
    if (!AreAdsRemoved()) SharedScreens().formRemoveAdsPopUpBig->IntroduceRemoveAds();
}

void PromptAfterDefeat() {
    if (TeachAfterDefeat() || PromoteOtherGame() || IntroduceOffer()) return;
    // A draw of 0 shows nothing, so some defeats pass without a prompt.
    const int draw = Random::Range(0, 3);
    if (draw == 1) OfferToRemoveAds();
    if (draw == 2) RepeatOffers();
}

}  // namespace

void Done_GameController::Show_Prioritize_rate_push_offer() {
    if (stateWinLose == StateWinLose::Lose) PromptAfterDefeat();
    if (stateWinLose == StateWinLose::Win) PromptAfterVictory();
}

void Done_GameController::PromptAfterVictory() {
    const int reached = Stored::LevelName.Get();
    // Returns before any counter moves, so a victory that opens this lesson counts towards no
    // other prompt.
    if (!Stored::TutorialNextLevel.Exists() && reached < 2) return Screens().TutorialNextLevel_->Open();
    // Strictly above the level here, but at or above it further down: a player who has just
    // reached the level still has a count of 0 and is asked at once.
    if (reached > Remote().donate_level_show) Stored::CountVictoryDonate.Add(1);
    if (AskForRating() || PromoteOtherGame()) return;

    // Reached only when neither prompt above acted, so the count leaves out victories that brought
    // one up.
    const int victories = Stored::CountToShowRemoveAds.Add(1);
    if (reached >= Remote().donate_level_show) {
        // A count of 0 asks whatever the step, also a step of 0, which no other count is a multiple of.
        const int counted = Stored::CountVictoryDonate.Get();
        if (counted == 0 || IsMultiple(counted, FormDonate::kVictoriesBetweenRequests.Get()))
            SharedScreens().formDonate->ShowDonate();
    } else if (reached >= Remote().level_introduce_removeAds &&
               IsMultiple(victories, Remote().step_introduce_removeAds)) {
        OfferToRemoveAds();
    }
}

bool Done_GameController::AskForRating() {
    // A player who has just rated is left in peace.
    if (Stored::darate.Exists()) return isShowRate;

    const int victories = kVictoriesUnrated.Add(1), reached = Stored::LevelName.Get();
    // Between level 4 and `minRate` the request comes at every fifth counted victory.
    const bool dueEarly = reached >= 4 && reached < Remote().minRate && victories >= 2 && IsMultiple(victories, 5);
    // `mandangchon` is an index from 0, hence the 1 added before comparing it with a level number.
    const bool dueLate = Stored::mandangchon.Get() + 1 >= SharedScreens().managePackCountDownTime->RandomRate &&
                         IsMultiple(victories, Remote().stepRate);
    isShowRate = dueEarly || dueLate;
    if (isShowRate) Screens().formRate5Star->Open();
    return isShowRate;
}

void Done_GameController::ShowInterAds(Callback<> callback) {
    ActionHelper::DestroyMrec();
    if (AreAdsRemoved()) {
        spdlog::debug("======= Da RemoveADS => Ko Show Inter");
    } else if (ActionHelper::CheckShowInterAds()) {
        spdlog::debug("======= Co Show Inter");
        SharedScreens().panelLoadingShowAds->Show(-1.f);
        // The callback is moved into the ad call, so this has to return; falling through would
        // call an emptied callback.
        return Vek_Interface::Current->ShowInterstitialAd(std::move(callback));
    } else {
        spdlog::debug("======= Khong Show Inter");
    }
    // No ad was shown, so the caller's next step runs straight away.
    callback();
}

void Done_GameController::ShowAdsOnBack() const {
    if (ActionHelper::GetCurrentScene() != TypeScene::HomeScene) return;
    // No ad on the way back during play or a tutorial, or while the remote switch is off.
    if (Game_state || isTutorial || !Remote().isShowAdsOnBtnBack) return;
    spdlog::debug("ShowAdsOnBack");
    Vek_Interface::Current->ShowInterstitialAd();
}

}  // namespace hf
