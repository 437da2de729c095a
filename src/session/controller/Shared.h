#pragma once

#include "core/screens/ManageUIAllScene.h"
#include "core/screens/ManagerUIHome.h"
#include "core/screens/ManagerUIIngame.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/state/SessionState.h"
#include "core/util/ActionHelper.h"
#include "meta/rewards/FormTitleCoinAndGem.h"
#include "meta/shop/Offers.h"
#include "session/Done_GameController.h"
#include "session/SessionSounds.h"
#include "session/hud/ShowEffectVipInGame.h"
#include "session/hud/UIGameplayManager.h"

// What the session controller's files have in common. Nothing outside this folder includes it.
namespace hf::controller {

namespace Stored = ClassPlayerPreft;

inline ManagerUIIngame& Screens() { return *ManagerUIIngame::current; }
inline ManagerUIHome& Home() { return *ManagerUIHome::current; }
inline ManageUIAllScene& SharedScreens() { return *ManageUIAllScene::current; }
inline UIGameplayManager& Hud() { return *Screens().uiGameplayManager; }

inline bool InGameplayScene() { return ActionHelper::GetCurrentScene() == TypeScene::GameplayScene; }

// A banner that announces a VIP benefit, from the level that has it.
struct VipBanner {
    int type, fromLevel;

    void Show() const {
        if (Stored::currentVip.Get() >= fromLevel) Screens().effectShow->ShowEffectVip(type);
    }
};
inline constexpr VipBanner kAttackBanner{1, 4}, kPowerBanner{2, 3}, kBulletLevelBanner{3, 7};

// What the victory screen's total is.
inline constexpr int kTotalIsScore = 0, kTotalIsWave = 1, kTotalIsTime = 2;

}  // namespace hf::controller
