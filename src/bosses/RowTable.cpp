/*
 * Tells whether the daily challenge is on, and keeps row indexes within their list.
 */
#include "bosses/RowTable.h"

#include <spdlog/spdlog.h>

#include "core/state/ClassPlayerPreft.h"
#include "core/state/GameTypes.h"

namespace hf {

bool IsDailyChallenge() { return PlayType::IsDaily(ClassPlayerPreft::typePlay.Get()); }

std::size_t ClampedIndex(int index, std::size_t count, std::string_view what) {
    // Checked first, since the clamp needs an upper bound of at least 0. With 3 rows, index 5
    // becomes 2.
    if (count == 0) throw std::out_of_range(fmt::format("The boss has no {} at all", what));
    const int clamped = std::clamp(index, 0, int(count) - 1);
    if (clamped != index) spdlog::warn("The boss has no {} for difficulty {}: using {}", what, index, clamped);
    return std::size_t(clamped);
}

}  // namespace hf
