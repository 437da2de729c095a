#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/draw/Picture.h"

namespace hf {

class Data;

enum class PRICE_TYPE { Gem, Coin };

// One step of an upgrade ladder. Step k takes the fighter from level 10 + k to the next.
struct UpgradeFunct {
    PRICE_TYPE type = PRICE_TYPE::Coin;
    int value = 0;
    // So many rewarded videos buy the step instead.
    int countVideoAds = 1;
};

struct UpgradeDmgFighter : UpgradeFunct {
    // The base of the combat power that the shop shows.
    int Basic_CP = 0;
};

// One of the seven fighters: its row of `data/fighters/fighters.json`, and its stored counters.
struct InfoFighter {
    // Where both ladders start.
    static constexpr int kBaseLevel = 10;
    static constexpr const char* NAME_CARD_TRANSFORM = "CountCardTranform";
    static constexpr const char* NAME_UPGRADE_TRANSFORM = "UpgradeTransform";

    int id_Fighter = 0;
    // The same in every language.
    std::string name;

    // The transformer: its damage bonus in percent, the cards that unlock it, and its levels with the bonus of each.
    int dameIncreaseAfterUnlock = 0;
    int priceCard = 0;
    int maxLevelTranformer = 0;
    int dameIncreeseEachCardUpgrade = 0;

    // The ladders of the bullet-level limit and of power, and the campaign level that opens the first step of each.
    std::vector<UpgradeFunct> lstUpgradeWeapon;
    std::vector<UpgradeDmgFighter> lstUpgradeDmg;
    int firstLvCampaignPassUpgradeWP = 0, firstLvCampaignPassUpgradeDmg = 0;

    // `priceGold` is in gems when `isBuyByGem`.
    bool isBuyByGem = false;
    int priceGold = 0;
    std::string priceUSD;

    // The share of damage that the skin adds.
    float DameSkin = 0.f;
    // The colour of its sparks and exhaust.
    Color colorNoSkin, colorsHasSkin;

    int MaxUpgradeWp() const { return kBaseLevel + int(lstUpgradeWeapon.size()); }
    int MaxUpgradeDmg() const { return kBaseLevel + int(lstUpgradeDmg.size()); }

    // The transformer's level, and the cards held.
    int GetUpgradeTransform() const;
    void SetUpgradeTransform(int level) const;
    int GetCountCard() const;
    void SetCountCard(int count) const;

    // The rig's plain skin, and its bought one.
    std::string nameSkinTransformers() const;
    std::string nameSkinTransformersSkin() const;
    // The stored key that exists while the skin is worn, and the one that is 1 once the transformer is unlocked.
    std::string namePlayerPreftMoi() const;
    std::string namePlayerPreftHasTransformer() const;

    Color Colour(bool skinned) const { return skinned ? colorsHasSkin : colorNoSkin; }
    Picture spriteCard() const;
    // For menus: the ship, and its robot form.
    Picture Portrait(bool skinned = false) const;
    Picture RobotPortrait(bool skinned = false) const;
};

void Read(const Data& data, InfoFighter& fighter);

// Whether a fighter wears its skin, for good or on trial.
bool WearsSkin(int fighter);

}  // namespace hf
