/*
 * Draws cards by weighted chance and keeps the stored pack counters.
 */
#include "meta/cards/CardPacks.h"

#include "engine/base/Random.h"
#include "session/fighter/FighterData.h"

namespace hf::CardPacks {

int DrawCard(const Odds& odds) {
    int fighter = 0;
    // Takes each share off the roll until it fits: with kGemOdds, 60 becomes 30, then 5, which is
    // below 18, so fighter 2. The odds must add up to 100, or at() could throw.
    for (int roll = Random::Range(0, 100); roll >= odds.at(fighter); ++fighter) roll -= odds[fighter];
    const InfoFighter& record = FighterData::Records().at(fighter);
    record.SetCountCard(record.GetCountCard() + 1);
    return fighter;
}

std::optional<int> EarnTurnBonus() {
    if (turnBonusCard.Add(1) < kPacksEachBonus) return std::nullopt;
    turnBonusCard.Set(0);
    return DrawCard(kBonusOdds);
}

void ResetCardOpenNewDay() {
    UpdateCardOpenByIAP.Set(kBoughtPacksEachDay);
    UpdateCardOpenByGem.Set(kGemPacksEachDay);
}

}  // namespace hf::CardPacks
