/*
 * Works out coin and gem rewards and the price of a revive. The upper functions are plain
 * arithmetic on level, boss and difficulty; from `IsFirstClear` on, stored progress and remote
 * settings come in. `ReviveCoins` joins the two: it reads the running session from the store and
 * passes it to the price formulas, which reuse the reward formulas.
 */
#include "session/Rewards.h"

#include <algorithm>
#include <array>

#include "core/state/ClassPlayerPreft.h"
#include "core/state/SessionState.h"
#include "services/remote/RemoteSetting.h"

namespace hf::Rewards {
namespace {

namespace Stored = ClassPlayerPreft;

constexpr int kLevelsPerBand = 15;

// An unknown difficulty gives 0, which wipes out a reward but not the minimum price in
// `Gold_Reborn`.
float DifficultyFactor(int difficulty) {
    switch (difficulty) {
        case Difficulty::kNormal: return 1.f;
        case Difficulty::kHard: return coefficientMonneyHard;
        case Difficulty::kHell: return coefficientMonneyHell;
        default: return 0.f;
    }
}

// A first clear is worth 1050 at level 0 and 1200 at level 1; a repeat 20, then 140.
int LevelBase(int level, bool isNew) {
    if (isNew) return 150 * level + 1050;
    return level == 0 ? 20 : 15 * level + 125;
}

bool IsKnown(int difficulty) { return difficulty >= Difficulty::kNormal && difficulty <= Difficulty::kHell; }

}  // namespace

int CampaignCoins(int level, int difficulty, bool isNew, bool hasMonthPack) {
    int base = LevelBase(level, isNew);
    // Truncated here and again after the difficulty factor, so merging the two products could
    // change a result by a coin.
    if (hasMonthPack) base = int(float(base) * 1.2f);
    return int(DifficultyFactor(difficulty) * float(base));
}

int CoinGiftFightBoss(int difficultyNumber) {
    constexpr std::array kBase{1000, 1500, 2500};
    return IsKnown(difficultyNumber - 1) ? kBase.at(difficultyNumber - 1) : 0;
}

int BossCoins(int boss, int difficulty, bool isFirstWin) {
    if (!IsKnown(difficulty)) return 0;
    const int full = CoinGiftFightBoss(difficulty + 1) + 500 * boss;
    // A repeat pays a tenth plus 20: boss 0 at difficulty 0 gives 1000 the first time, then 120.
    return isFirstWin ? full : int(float(full) * 0.1f + 20.f);
}

int BossFirstWinGems(int difficulty) { return IsKnown(difficulty) ? 1 + 2 * difficulty : 0; }

// Grows with the square of the waves: 10 waves give 2 * 700 = 1400.
int EndlessCoins(int wavesPassed) { return int((0.1f * float(wavesPassed) + 1.f) * float(70 * wavesPassed)); }

int CoinItemCap(int level, bool isNewestLevel) {
    return int(0.1f * float(isNewestLevel ? level * 200 + 1000 : level * 150 + 150));
}

float HesoTheoLv(int levelNumber) {
    constexpr std::array kShares{0.8f, 0.7f, 0.6f, 0.5f};
    if (levelNumber > kCampaignLevelCount) return 0.f;
    // Numbers 1 to 15 share the first band, and 16 starts the next with 15 / 15 = 1.
    return kShares.at(std::max(levelNumber - 1, 0) / kLevelsPerBand);
}

int MaxTheoLv(int level, bool isNew) {
    // The price at the top of the band below, so that it never falls from one level to the next.
    constexpr std::array kFirstClear{0, 2520, 3780, 4590}, kReplay{0, 268, 392, 471};
    if (level < 0 || level > kCampaignLevelCount) return 0;
    return (isNew ? kFirstClear : kReplay).at(std::min(level / kLevelsPerBand, 3));
}

int Gold_Reborn(int level, int difficulty, bool isNew) {
    const int price = int(DifficultyFactor(difficulty) * HesoTheoLv(level + 1) * float(LevelBase(level, isNew)));
    // Level 15, first clear, normal: 0.7 * 3300 = 2310 is less than level 14 cost, so the minimum
    // of 2520 holds.
    return std::max(price, MaxTheoLv(level, isNew));
}

// A boss that is still unbeaten is the cheap one: its price follows the reward of a repeated win.
float BossRevivePrice(int boss, int difficulty, bool isFirstWin) {
    return 0.8f * float(BossCoins(boss, difficulty, !isFirstWin));
}

bool IsFirstClear(int level, int difficulty) {
    switch (difficulty) {
        // Normal difficulty compares with one stored level; the harder two keep a record per
        // level, where 0 means not cleared.
        case Difficulty::kNormal: return level == Stored::LevelName.Get();
        case Difficulty::kHard: return Stored::level_name_hard(level) == 0;
        case Difficulty::kHell: return Stored::level_name_hell(level) == 0;
        default: return false;
    }
}

// With 2 stored, difficulties 0 and 1 are repeats and 2 is still a first win.
bool IsFirstBossWin(int boss, int difficulty) { return Stored::GetStarBoss(boss) < difficulty + 1; }

float ReviveCoins() {
    const int playType = Stored::typePlay.Get(), difficulty = Stored::difficulty.Get();
    // Needed before `Gold_Reborn`, whose minimum would otherwise put a price on an unknown
    // difficulty.
    if (!IsKnown(difficulty)) return 0.f;
    if (playType == PlayType::kCampaign || playType == PlayType::kEndless) {
        const int level = Stored::mandangchon.Get();
        return float(Gold_Reborn(level, difficulty, IsFirstClear(level, difficulty)));
    }
    if (playType != PlayType::kBoss) return 0.f;
    const int boss = Stored::showing_boss.Get();
    return BossRevivePrice(boss, difficulty, IsFirstBossWin(boss, difficulty));
}

int ReviveGems(int revivesUsed) {
    // 30 gems, then 60, then 0.
    if (Playing(PlayType::kDailyChosenFighter)) return revivesUsed < 2 ? 30 * (revivesUsed + 1) : 0;
    const RemoteSetting& remote = *RemoteSetting::current;
    switch (revivesUsed) {
        case 1: return remote.Revival_Gems_Number;
        case 2: return remote.Revival_Gems_Number1;
        case 3: return remote.Revival_Gems_Number2;
        case 4: return remote.Revival_Gems_Number3;
        default: return remote.Revival_Gems_Number4;
    }
}

}  // namespace hf::Rewards
