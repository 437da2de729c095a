/*
 * Fills a fighter's record from its JSON row, and reaches the counters that are kept in storage
 * under the fighter's number. The Read functions check each row as they go and fail on bad data,
 * so the rest of the game can index the ladders without checking again. Names of skins, pictures
 * and stored keys are derived from the number, which must therefore be set before they are asked
 * for.
 */
#include "session/fighter/InfoFighter.h"

#include <fmt/format.h>

#include "core/screens/RewardPicture.h"
#include "core/state/ClassPlayerPreft.h"
#include "engine/base/Data.h"

namespace hf {
namespace {

constexpr StoredInts kCards{InfoFighter::NAME_CARD_TRANSFORM};
constexpr StoredInts kTransformerLevel{InfoFighter::NAME_UPGRADE_TRANSFORM};

// The skin's name becomes a suffix: fighter 2's skinned portrait is fighter2/portrait.nm_3_02, its
// plain one fighter2/portrait.
Picture PictureOf(const InfoFighter& fighter, std::string_view name, bool skinned) {
    const std::string skin = skinned ? "." + fighter.nameSkinTransformersSkin() : "";
    return fmt::format("fighter{}/{}{}", fighter.id_Fighter, name, skin);
}

}  // namespace

int InfoFighter::GetUpgradeTransform() const { return kTransformerLevel[id_Fighter].Get(); }
// Const, because it writes to storage and leaves the record alone; all copies of a record share
// the counter.
void InfoFighter::SetUpgradeTransform(int level) const { kTransformerLevel[id_Fighter].Set(level); }
int InfoFighter::GetCountCard() const { return kCards[id_Fighter].Get(); }
void InfoFighter::SetCountCard(int count) const { kCards[id_Fighter].Set(count); }

// Skin names count from 1, fighter numbers from 0.
std::string InfoFighter::nameSkinTransformers() const { return fmt::format("nm_{}_01", id_Fighter + 1); }
std::string InfoFighter::nameSkinTransformersSkin() const { return fmt::format("nm_{}_02", id_Fighter + 1); }
std::string InfoFighter::namePlayerPreftMoi() const { return ClassPlayerPreft::kSkinWorn[id_Fighter].Name(); }

std::string InfoFighter::namePlayerPreftHasTransformer() const {
    return ClassPlayerPreft::kTransformed[id_Fighter].Name();
}

Picture InfoFighter::spriteCard() const { return RewardPicture(kCards[id_Fighter].Name()); }
Picture InfoFighter::Portrait(bool skinned) const { return PictureOf(*this, "portrait", skinned); }
Picture InfoFighter::RobotPortrait(bool skinned) const { return PictureOf(*this, "robot", skinned); }

void Read(const Data& data, UpgradeFunct& step) {
    // The key that is present picks the currency. If a step has both, gems win and the coins are
    // not read.
    step.type = data.Has("gems") ? PRICE_TYPE::Gem : PRICE_TYPE::Coin;
    data.Require(step.type == PRICE_TYPE::Gem ? "gems" : "coins", step.value);
    data.Require("videos", step.countVideoAds);
    if (step.value < 0 || step.countVideoAds < 1) data.Fail("a step needs a price and at least one video");
}

void Read(const Data& data, UpgradeDmgFighter& step) {
    // The cast picks the overload for the base part; without it this function would call itself
    // endlessly.
    Read(data, static_cast<UpgradeFunct&>(step));
    data.Require("combatPower", step.Basic_CP);
}

void Read(const Data& data, InfoFighter& fighter) {
    data.Require("name", fighter.name);

    const Data price = data["price"];
    fighter.isBuyByGem = price.Has("gems");
    price.Require(fighter.isBuyByGem ? "gems" : "coins", fighter.priceGold);
    price.Require("money", fighter.priceUSD);

    const Data transformer = data["transformer"];
    transformer.Require("cards", fighter.priceCard);
    transformer.Require("percent", fighter.dameIncreaseAfterUnlock);
    transformer.Require("levels", fighter.maxLevelTranformer);
    transformer.Require("percentEachLevel", fighter.dameIncreeseEachCardUpgrade);

    data.Require("skinBonus", fighter.DameSkin);
    data.Require("colour", fighter.colorNoSkin);
    data.Require("skinColour", fighter.colorsHasSkin);

    data.Require("firstLimitGate", fighter.firstLvCampaignPassUpgradeWP);
    data.Require("limitSteps", fighter.lstUpgradeWeapon);
    data.Require("firstPowerGate", fighter.firstLvCampaignPassUpgradeDmg);
    // Both ladders must be read before the check below. With 20 limit steps the limit ends at
    // level 30, so 20 power steps are refused and 21 pass.
    data.Require("powerSteps", fighter.lstUpgradeDmg);
    // The combat power of a limit level is read from the power step of the same number.
    if (fighter.MaxUpgradeDmg() <= fighter.MaxUpgradeWp()) data.Fail("needs more power steps than limit steps");
}

bool WearsSkin(int fighter) {
    // For a skin worn for good the key's existence counts, not its value; a trial counts only at
    // exactly 1.
    return ClassPlayerPreft::kSkinWorn[fighter].Exists() || ClassPlayerPreft::GetsohieuskinTamthoi(fighter) == 1;
}

}  // namespace hf
