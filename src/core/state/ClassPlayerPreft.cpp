/*
 * Raises a stored best score and recomputes two stored totals from their parts. A total keeps its
 * old value until its setter runs again.
 */
#include "core/state/ClassPlayerPreft.h"

#include <cstdint>

#include "core/util/Numbers.h"

namespace hf::ClassPlayerPreft {
namespace {

constexpr int kRankedLevels = 20;

// As large as an integer goes.
int SumOfFirst(int count, const StoredInts& keys) {
    // Wide enough for any int count of ints, so one clamp at the end is enough.
    std::int64_t sum = 0;
    for (int i = 0; i < count; ++i) sum += keys[i].Get();
    return SaturatedInt(sum);
}

}  // namespace

void Sethighscore(int value) {
    const StoredInt best = kHighScore[mandangchon.Get()];
    if (best.Get() < value) best.Set(value);
}

void Settotalscore() { totalscore.Set(SumOfFirst(kRankedLevels, kHighScore)); }

void SettotalstarBoss() { totalstar.Set(SumOfFirst(level_boss_open.Get(), kBossStars)); }

}  // namespace hf::ClassPlayerPreft
