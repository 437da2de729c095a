#pragma once

#include <optional>

#include "core/state/StoredKey.h"
#include "session/fighter/InfoFighter.h"

namespace hf {

// 1 while the weekly VIP pack takes a fifth off every upgrade.
inline constexpr StoredInt kUpgradeSale{"SaleUpgradeFighter"};

// A fighter's two ladders: its damage, and the highest bullet level that it reaches in play.
enum class Track { Power, Limit };

// Where one fighter stands on one ladder, by the store. What concerns the next step throws at the top of the ladder.
class UpgradeTrack {
public:
    UpgradeTrack(int fighter, Track track);

    int Level() const;
    int MaxLevel() const;
    bool IsMaxed() const { return Level() >= MaxLevel(); }

    const UpgradeFunct& Step() const;
    bool CostsGems() const { return Step().type == PRICE_TYPE::Gem; }
    // How many campaign levels must be cleared before the step can be taken.
    int Gate() const;
    bool IsGateOpen() const;
    int VideosLeft() const;
    // The step's price, less what the videos watched for it take off; that price in the sale; and the one to pay now.
    int FullPrice() const;
    int SalePrice() const;
    int Price() const;
    // Whether the fighter is owned, the step is open, and the stock covers its price before any discount.
    bool DeservesBadge() const;

    // Counts one video, and tells whether the step is paid by it.
    bool CountVideo() const;
    void Raise() const;

private:
    int StepIndex() const { return Level() - InfoFighter::kBaseLevel; }
    int VideosWatched() const;

    const InfoFighter& record;
    Track track;
};

bool OwnsFighter(int fighter);
// Gives a fighter to the player.
void GrantOwnership(int fighter);
// How many campaign levels must be cleared before a fighter is sold for coins or gems.
int LevelToBuyFighter(int fighter);
// Reads the shop's terms, `data/fighters/shop.json`, which the rules above read the first time they need them.
void ReadFighterShop();
// Whether to draw the player's eye to a fighter that is for sale.
bool DeservesBuyBadge(int fighter);

// A fighter's combat power, and the sum over the owned ones.
int CombatPower(int fighter);
int TotalCombatPower();

}  // namespace hf
