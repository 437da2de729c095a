#pragma once

#include <array>
#include <string>

#include "core/texts/LanguageSheet.h"
#include "engine/scene/Component.h"

namespace hf {

class DestroyLoading;

// Chooses the language on the home scene's first frame, and keeps the texts that screens put together by hand.
class PopupPaper : public Component {
public:
    static inline Ref<PopupPaper> Current;

    // The cold start's cover, which waits for the texts.
    Ref<DestroyLoading> cover;

    LanguageSheet LanguageCurrent;
    std::string thankForYourFeedBack, Fighter_CPDN, Each_CPDN, Total_CPDN, IncreaseCP, forever, RemoveAds, AnnoyedAds,
        BonusAds, coinString, AddFreeTurnLuckyWheel1, AddFreeTurnLuckyWheel2;
    std::string CompletedThisVip, yourVip, YouNeed, VpToReachVip, VipEffect, YouHaveToBeVip, First, FAILED, Fighter_CP,
        total_CP, Request, notEnoughStar, NotCompleteHard, NotEnoughNotCompleted, UpgradeByCoin, UpgradebyGem,
        UpgradeByVideo;
    std::string YourTime, Unknow, Progress, Unlock, PassLevel, orPurchaseFor, toContinueUpgrading, Calculating,
        Timeleft, GetBtnAchie, GobtnAchie, CompletebtnAchie, Share, YourScore, YourReward;
    std::string WAVE, TestFighter1, NameBossInGame, CombatPowerIngame, ModeInGame, Ease, Medium, Hard, LockingEase,
        ToUnlock, LockingMedium, LockingHard, Sowave, Reward, Level, ENDLESS, Level1, watchMore, times, time, getCoin;
    // By VIP level, and by the kind of VIP banner.
    std::array<std::string, 11> VipInFo;
    std::array<std::string, 4> vipEffectUp;
    // The two halves of a goal's sentence, by its counter: quests are 0 to 12, and daily tasks 100 to 124.
    std::array<std::string, 125> Q, Q2;
    std::array<std::string, 31> NameBoss;

    void OnCreate() override;
    void OnStart() override { UpdateLanguage(); }
    void OnDestroy() override;

    // Loads the stored language, or else chooses and stores one, and has every label follow.
    void UpdateLanguage();

private:
    void UpdateText();
};

}  // namespace hf
