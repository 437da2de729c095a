#pragma once

// What a session pays, and what a revive costs. Amounts are worked out in 32-bit floats and then truncated. `level` and
// `boss` are indices from 0, and `difficulty` is a `Difficulty`.
namespace hf::Rewards {

inline constexpr float coefficientMonneyHard = 1.1f, coefficientMonneyHell = 1.2f;

// --- Rewards

// `isNew` is a first clear. The 30-day pack adds a fifth.
int CampaignCoins(int level, int difficulty, bool isNew, bool hasMonthPack);
// The base reward of a boss. Here the difficulties count from 1; any other number gives 0.
int CoinGiftFightBoss(int difficultyNumber);
int BossCoins(int boss, int difficulty, bool isFirstWin);
int BossFirstWinGems(int difficulty);
int EndlessCoins(int wavesPassed);
// Kills drop drumsticks until so many coins have been picked up.
int CoinItemCap(int level, bool isNewestLevel);

// --- The first revive, in coins

// The share of a level's reward that it costs, by the level's number from 1; and the least that it costs.
float HesoTheoLv(int levelNumber);
int MaxTheoLv(int level, bool isNew);
int Gold_Reborn(int level, int difficulty, bool isNew);
float BossRevivePrice(int boss, int difficulty, bool isFirstWin);

// --- As the store and the remote settings stand

bool IsFirstClear(int level, int difficulty);
bool IsFirstBossWin(int boss, int difficulty);
// The running session's first revive in coins, and its next one in gems.
float ReviveCoins();
int ReviveGems(int revivesUsed);

}  // namespace hf::Rewards
