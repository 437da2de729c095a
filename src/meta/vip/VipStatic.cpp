/*
 * Reads the table of VIP levels once, and answers from it what the claimed level is worth. The
 * claimed level and the points are stored separately: points alone change no benefit until
 * `ClaimNextLevel` raises the stored level by one. The benefit readers go through `ClaimedLevel`
 * and `LevelAt` at each call, so a claim takes effect at the next read.
 */
#include "meta/vip/VipStatic.h"

#include <algorithm>
#include <limits>

#include "core/state/ClassPlayerPreft.h"
#include "engine/base/Data.h"

namespace hf::VipStatic {
namespace {

constexpr StoredInts kRewardClaimed{"RewardVip"};

// A factor of 0 would make a pack pay nothing, a spin cost nothing, a shot do no harm.
void OptionalFactor(const Data& row, std::string_view key, float& factor) {
    row.Optional(key, factor);
    // A missing key is let through, since the field then keeps its neutral factor of 1.
    if (row.Has(key) && !(factor > 0.f)) row[key].Fail("must be more than 0");
}

Level ReadLevel(const Data& row) {
    row.AllowOnly({"points", "coins", "gems", "wheelPrice", "attack", "powerSeconds", "newSpins", "revives",
                   "shieldSeconds", "bulletLevels", "rewards"});
    Level level;
    // Bonuses and benefits add to what the player has; none takes away.
    constexpr int kMost = std::numeric_limits<int>::max();
    row.Require("points", level.TargetVipPoint, 0, kMost);
    OptionalFactor(row, "coins", level.extracoins);
    OptionalFactor(row, "gems", level.extragem);
    OptionalFactor(row, "wheelPrice", level.extraBuyLuckyWheel);
    OptionalFactor(row, "attack", level.AtkPower);
    row.Optional("powerSeconds", level.IncreaseSuperPowerTime, 0, kMost);
    row.Optional("newSpins", level.receiveTimespin, 0, kMost);
    row.Optional("revives", level.GetMoreRespawn, 0, kMost);
    row.Optional("shieldSeconds", level.InCreaseShieldTime, 0, kMost);
    row.Optional("bulletLevels", level.StarFighterLv2, 0, kMost);
    for (const Data& gift : row["rewards"].Items()) {
        if (gift.Size() != 2) gift.Fail("expected [reward, count]");
        level.rewards.push_back({gift[0].String(), gift[1].Int()});
        if (level.rewards.back().amount <= 0) gift[1].Fail("must be more than 0");
    }
    return level;
}

std::vector<Level> ReadLevels() {
    const Data table = Data::Load("shop/vip.json");
    // Level 0, before any claim, has a row too, so a top level of 10 needs 11 rows, and a row's
    // index is its level.
    if (table.Size() != kTopLevel + 1) table.Fail("must have a row for each level");
    std::vector<Level> levels;
    for (const Data& row : table.Items()) levels.push_back(ReadLevel(row));
    return levels;
}

}  // namespace

const Level& LevelAt(int level) {
    // Loaded at the first call and kept from then on. `at` throws for a level outside the table.
    static const std::vector<Level> levels = ReadLevels();
    return levels.at(level);
}

// A stored value out of range is pulled back in, so that the result can always index the table: 12
// reads as 10, and -1 as 0.
int ClaimedLevel() { return std::clamp(ClassPlayerPreft::currentVip.Get(), 0, kTopLevel); }

bool IsClaimed(int level) { return kRewardClaimed[level].Exists(); }

float BenefitFloat(int n) {
    // Static, so that an unknown `n` falls through the switch and returns the answer of the call
    // before, or 0 if there was none.
    static float benefitFloat = 0.f;
    const Level& level = LevelAt(ClaimedLevel());
    switch (n) {
        case VipBenefit::kCoins: benefitFloat = level.extracoins; break;
        case VipBenefit::kGems: benefitFloat = level.extragem; break;
        case VipBenefit::kWheelPrice: benefitFloat = level.extraBuyLuckyWheel; break;
        case VipBenefit::kAttack: benefitFloat = level.AtkPower; break;
    }
    return benefitFloat;
}

int BenefitInt(int n) {
    static int benefitInt = 0;
    const Level& level = LevelAt(ClaimedLevel());
    switch (n) {
        case VipBenefit::kPowerSeconds: benefitInt = level.IncreaseSuperPowerTime; break;
        case VipBenefit::kFreeSpins: benefitInt = level.receiveTimespin; break;
        case VipBenefit::kRevives: benefitInt = level.GetMoreRespawn; break;
        case VipBenefit::kShieldSeconds: benefitInt = level.InCreaseShieldTime; break;
        case VipBenefit::kBulletLevels: benefitInt = level.StarFighterLv2; break;
    }
    return benefitInt;
}

int ConvertID(int effectType) {
    using namespace VipBenefit;
    // The index is the banner's number: `ConvertID(1)` gives `kAttack`, which is 6, a number for
    // `BenefitFloat`; the other three are for `BenefitInt`.
    constexpr int kBanners[] = {kShieldSeconds, kAttack, kPowerSeconds, kBulletLevels};
    static int convertID = 0;
    if (effectType >= 0 && effectType < std::ssize(kBanners)) convertID = kBanners[effectType];
    return convertID;
}

bool IsIntroduce() {
    // Searches down from the top, so it finds the highest level that the points reach, and stops
    // at 0 if they reach none. With points enough for level 3 and level 1 claimed, the answer is
    // true.
    int reached = kTopLevel;
    while (reached > 0 && VipPoint.Get() < float(LevelAt(reached).TargetVipPoint)) --reached;
    return reached > 0 && reached != ClaimedLevel();
}

void ClaimNextLevel() {
    // The points are not looked at here, so that check is the caller's. At the top level, 10,
    // `LevelAt(11)` throws before anything has been stored.
    const int number = ClaimedLevel() + 1;
    const Level& level = LevelAt(number);
    ClassPlayerPreft::currentVip.Set(number);
    kRewardClaimed[number].Set(1);
    EarnGifts(level.rewards);
    if (level.receiveTimespin > 0) {
        // The daily number grows by the whole benefit, but only one spin is added at once: a
        // benefit of 2 adds 2 to `TotalSpin` and 1 to `CurrentSpin`.
        TotalSpin.Add(level.receiveTimespin);
        ClassPlayerPreft::CurrentSpin.Add(1);
    }
}

}  // namespace hf::VipStatic
