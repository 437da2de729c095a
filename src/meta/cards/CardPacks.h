#pragma once

#include <array>
#include <optional>

#include "core/state/GameTypes.h"
#include "core/state/StoredKey.h"

// The rules of the packs, each of which holds one transformer card.
namespace hf::CardPacks {

inline constexpr int kGemPrice = 30, kShopPack = 66;
inline constexpr int kGemPacksEachDay = 2, kBoughtPacksEachDay = 5, kPacksEachBonus = 5;

// The packs left today. Both keys begin with a space.
inline constexpr StoredInt UpdateCardOpenByGem{" UpdateCardOpenByGem", kGemPacksEachDay};
inline constexpr StoredInt UpdateCardOpenByIAP{" UpdateCardOpenByIAP", kBoughtPacksEachDay};
// Packs bought since the last bonus card.
inline constexpr StoredInt turnBonusCard{"turnBonusCard"};

// The chance of each fighter's card, in percent.
using Odds = std::array<int, kFighterCount>;
inline constexpr Odds kGemOdds{30, 25, 18, 12, 9, 4, 2}, kBoughtOdds{25, 20, 17, 14, 11, 8, 5};
inline constexpr Odds kBonusOdds{0, 0, 0, 0, 0, 70, 30};

// Grants one card, whether or not its fighter is owned, and returns that fighter.
int DrawCard(const Odds& odds);
// Counts a bought pack. Every fifth grants a bonus card, whose fighter is returned.
std::optional<int> EarnTurnBonus();
void ResetCardOpenNewDay();

}  // namespace hf::CardPacks
