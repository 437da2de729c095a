#include "core/state/ClassPlayerPreft.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace hf::ClassPlayerPreft {
namespace {

constexpr int kRankedLevels = 20;

// As large as an integer goes.
int SumOfFirst(int count, const StoredInts& keys) {
    std::int64_t sum = 0;
    for (int i = 0; i < count; ++i) sum += keys[i].Get();
    return int(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void Sethighscore(int value) {
    const StoredInt best = kHighScore[mandangchon.Get()];
    if (best.Get() < value) best.Set(value);
}

void Settotalscore() { totalscore.Set(SumOfFirst(kRankedLevels, kHighScore)); }

void SettotalstarBoss() { totalstar.Set(SumOfFirst(level_boss_open.Get(), kBossStars)); }

}  // namespace hf::ClassPlayerPreft
