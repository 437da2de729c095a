/*
 * Draws first whether anything drops at all, and then which kind, in proportion to the weights.
 */
#include "session/units/DropRoll.h"

#include "engine/base/Random.h"
#include "session/drops/PresentKind.h"

namespace hf {

int TinhXacSuat(const DropOdds& odds, int previous, RandomStream& random) {
    using namespace PresentKind;
    if (random.Range(0.f, 100.f) >= odds.xacSuatRaQua) return kNone;

    const auto limitOf = [&](int kind) { return odds.phantram_cong.at(kind + 1); };
    const float fighters = limitOf(kPower - 1), all = limitOf(kBulletLevel);
    // With limits of 60 before power, 90 for power and 100 for bullet levels, the draw lies
    // between 60 and 100 and gives power three times in four.
    if (odds.xacSuatRaBP && random.Range(0.f, 100.f) < *odds.xacSuatRaBP)
        return random.Range(fighters, all) < limitOf(kPower) ? kPower : kBulletLevel;

    const float draw = random.Range(0.f, odds.xacSuatRaBP ? fighters : all);
    for (int kind = 0; kind < kCount; ++kind) {
        if (draw < limitOf(kind)) return kind;
    }
    return previous;
}

}  // namespace hf
