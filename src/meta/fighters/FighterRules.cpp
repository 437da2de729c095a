/*
 * Works out upgrade prices, gates, badges and combat power from the store, the shop's terms and
 * the fighter records. An UpgradeTrack keeps no level of its own: it reads the store on each call,
 * so after Raise the same object describes the following step. The step's data, its gate and its
 * video count all hang on StepIndex, the level less kBaseLevel.
 */
#include "meta/fighters/FighterRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "core/state/ClassPlayerPreft.h"
#include "core/util/Numbers.h"
#include "engine/base/Data.h"
#include "meta/vip/VipStatic.h"
#include "session/fighter/FighterData.h"

namespace hf {
namespace {

using namespace ClassPlayerPreft;

constexpr float kSaleFactor = 0.8f;
constexpr int kLevelsEachPowerStep = 2, kLevelsEachLimitStep = 3;

struct ShopTerms {
    std::vector<int> levelToActiveFighter, PriceVideoCoin;
    int PriceVideoGem = 0;
};

// The static is filled on the first call and shared afterwards. Both lists are checked for one
// entry per fighter, none below 0, so the lookups by fighter further down stay in range.
const ShopTerms& Shop() {
    static const ShopTerms terms = [] {
        const Data shop = Data::Load("fighters/shop.json");
        ShopTerms read;
        for (const auto& [key, list] : {std::pair{"levelToActiveFighter", &read.levelToActiveFighter},
                                        {"PriceVideoCoin", &read.PriceVideoCoin}}) {
            shop.Require(key, *list);
            if (std::ssize(*list) != kFighterCount) shop[key].Fail("needs an entry for each fighter");
            for (int fighter = 0; fighter < kFighterCount; ++fighter) {
                if ((*list)[std::size_t(fighter)] < 0) shop[key][fighter].Fail("can't be below 0");
            }
        }
        shop.Require("PriceVideoGem", read.PriceVideoGem, 0, std::numeric_limits<int>::max());
        return read;
    }();
    return terms;
}

StoredInt LevelKey(int fighter, Track track) { return (track == Track::Power ? kPower : kLimitLevel)[fighter]; }

// The step is part of the key, so each step counts its videos from its own entry and nothing has
// to be reset when the level rises. Fighter 2 at power step 3 uses "Fighter2VideoPower3".
std::string VideoKeyName(int fighter, Track track, int step) {
    return fmt::format("Fighter{}{}{}", fighter, track == Track::Power ? "VideoPower" : "VideoLimitLV", step);
}

int Stock(bool gems) { return (gems ? gem : gold).Get(); }

}  // namespace

// Keeps a reference to the record, not a copy, so the table of records must outlive this object.
UpgradeTrack::UpgradeTrack(int fighter, Track track) : record(FighterData::Records().at(fighter)), track(track) {}

int UpgradeTrack::Level() const { return LevelKey(record.id_Fighter, track).Get(); }

int UpgradeTrack::MaxLevel() const { return track == Track::Power ? record.MaxUpgradeDmg() : record.MaxUpgradeWp(); }

const UpgradeFunct& UpgradeTrack::Step() const {
    if (track == Track::Power) return record.lstUpgradeDmg.at(StepIndex());
    return record.lstUpgradeWeapon.at(StepIndex());
}

int UpgradeTrack::Gate() const {
    // With a first gate of 5, power steps 0, 1 and 2 open at 5, 7 and 9 cleared levels, and limit
    // steps at 5, 8 and 11.
    if (track == Track::Power) return record.firstLvCampaignPassUpgradeDmg + kLevelsEachPowerStep * StepIndex();
    return record.firstLvCampaignPassUpgradeWP + kLevelsEachLimitStep * StepIndex();
}

bool UpgradeTrack::IsGateOpen() const { return LevelName.Get() >= Gate(); }

int UpgradeTrack::VideosWatched() const { return StoredInt(VideoKeyName(record.id_Fighter, track, StepIndex())).Get(); }

int UpgradeTrack::VideosLeft() const { return Step().countVideoAds - VideosWatched(); }

// Each watched video takes a fixed amount off: one amount for all gem steps, and the fighter's own
// for coin steps. A step of 1000 with three videos at 100 each comes to 700, and SalePrice makes
// that 560.
int UpgradeTrack::FullPrice() const {
    const int eachVideo = CostsGems() ? Shop().PriceVideoGem : Shop().PriceVideoCoin.at(std::size_t(record.id_Fighter));
    return Step().value - VideosWatched() * eachVideo;
}

int UpgradeTrack::SalePrice() const { return RoundToInt(float(FullPrice()) * kSaleFactor); }

int UpgradeTrack::Price() const { return kUpgradeSale.Get() == 1 ? SalePrice() : FullPrice(); }

bool UpgradeTrack::DeservesBadge() const {
    // IsMaxed has to be tested before CostsGems and Step, which look up the next step and throw
    // when there is none.
    return OwnsFighter(record.id_Fighter) && !IsMaxed() && IsGateOpen() && Stock(CostsGems()) >= Step().value;
}

bool UpgradeTrack::CountVideo() const {
    // The video is stored first, so VideosLeft already includes it: where three are needed, the
    // third call returns true. The level is not touched; the caller raises it.
    StoredInt(VideoKeyName(record.id_Fighter, track, StepIndex())).Add(1);
    return VideosLeft() <= 0;
}

void UpgradeTrack::Raise() const { LevelKey(record.id_Fighter, track).Add(1); }

bool OwnsFighter(int fighter) { return kFighterOwned[fighter].Get() == 1; }

void GrantOwnership(int fighter) {
    constexpr int kKills = 0;
    kFighterOwned[fighter].Set(1);
    // Notes the quest count as it stands when the fighter is gained, under the ownership key's
    // name with a suffix. Granting the same fighter again overwrites that mark.
    StoredInt(kFighterOwned[fighter].Name() + "_countEnemy").Set(GetQuest(kKills));
}

int LevelToBuyFighter(int fighter) { return Shop().levelToActiveFighter.at(std::size_t(fighter)); }

// Called only for its effect: it fills the static in Shop, so later rules find the terms already
// read.
void ReadFighterShop() { Shop(); }

bool DeservesBuyBadge(int fighter) {
    const InfoFighter& record = FighterData::Records().at(fighter);
    // This level is computed here, not taken from the shop's terms. Fighters 0 to 2 pass from
    // level 0, fighter 3 needs 4, and fighter 6 needs 16.
    return !OwnsFighter(fighter) && LevelName.Get() >= 4 * fighter - 8 && Stock(record.isBuyByGem) >= record.priceGold;
}

int CombatPower(int fighter) {
    const InfoFighter& record = FighterData::Records().at(fighter);
    // The base is listed with the power steps, but chosen by the limit.
    const int row = std::clamp(GetLimitLv(fighter) - InfoFighter::kBaseLevel, 0, int(record.lstUpgradeDmg.size()) - 1);
    // A DameSkin of 0.1 with a stored 1 gives a factor of 1.1, and a stored 0 gives 1. With a
    // Basic_CP of 100, a power of 5 and a VIP factor of 1, the result is then 550.
    const float skin = record.DameSkin * float(kSkinWorn[fighter].Get()) + 1.f;
    const auto base = float(record.lstUpgradeDmg[row].Basic_CP * GetPower(fighter));
    return RoundToInt(skin * base * VipStatic::BenefitFloat(VipBenefit::kAttack));
}

int TotalCombatPower() {
    int total = 0;
    for (int fighter = 0; fighter < kFighterCount; ++fighter) total += OwnsFighter(fighter) ? CombatPower(fighter) : 0;
    return total;
}

}  // namespace hf
