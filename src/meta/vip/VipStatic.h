#pragma once

#include <vector>

#include "core/state/StoredKey.h"
#include "services/Gifts.h"

namespace hf {

// The numbers by which the benefits are read.
namespace VipBenefit {
// Factors, for `BenefitFloat`.
inline constexpr int kCoins = 1, kGems = 2, kWheelPrice = 3, kAttack = 6;
// Additions, for `BenefitInt`.
inline constexpr int kPowerSeconds = 4, kFreeSpins = 5, kRevives = 7, kShieldSeconds = 8, kBulletLevels = 9;
}  // namespace VipBenefit

// The VIP levels of `data/shop/vip.json`, and what the claimed one is worth.
namespace VipStatic {

inline constexpr int kTopLevel = 10;
inline constexpr StoredFloat VipPoint{"VipPoint"};
// Each new day brings one free spin of the lucky wheel more than this.
inline constexpr StoredInt TotalSpin{"TotalSpin"};

struct Level {
    int TargetVipPoint = 0;
    float extracoins = 1.f, extragem = 1.f, extraBuyLuckyWheel = 1.f, AtkPower = 1.f;
    int IncreaseSuperPowerTime = 0, receiveTimespin = 0, GetMoreRespawn = 0, InCreaseShieldTime = 0;
    // Bullet levels added at the start of a session.
    int StarFighterLv2 = 0;
    std::vector<Gift> rewards;
};

const Level& LevelAt(int level);
// The highest level that has been claimed.
int ClaimedLevel();
bool IsClaimed(int level);

// A benefit of the claimed level. For these three, an unknown number gives the previous answer again.
float BenefitFloat(int n);
int BenefitInt(int n);
// The benefit that each of the four banners at the start of a session tells of.
int ConvertID(int effectType);

// Whether the points have reached a level that is yet to be claimed.
bool IsIntroduce();
inline bool IntroduceVipNoteStart() { return IsIntroduce(); }

// Takes the level after the claimed one, and grants its rewards and free spins.
void ClaimNextLevel();

}  // namespace VipStatic
}  // namespace hf
