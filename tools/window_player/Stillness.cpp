/*
 * Keeps a short run of timed centres and compares the averages of its two halves to tell rest from
 * movement. Add needs times that do not go backwards.
 */
#include "Stillness.h"

namespace hf::seeing {
namespace {

// At least this many looks in each half of the time, so that one frame's outline does not stand for a while.
constexpr std::size_t kLeastLooks = 3;

}  // namespace

void Stillness::Add(std::optional<Vec2> centre, double seconds) {
    if (!centre) return Clear();
    if (const auto where = Where(); !where || glm::distance(*where, *centre) > kSameThing) {
        looks.clear();
        since = seconds;
    }
    // Added before the old looks are dropped, so the deque is never empty when front() is read.
    looks.emplace_back(seconds, *centre);
    while (looks.front().first < seconds - kFor) looks.pop_front();
}

void Stillness::Clear() { looks.clear(); }

std::optional<Vec2> Stillness::Where() const {
    if (looks.empty()) return std::nullopt;
    Vec2 sum{};
    for (const auto& [when, centre] : looks) sum += centre;
    return sum / float(looks.size());
}

std::optional<Vec2> Stillness::Still() const {
    // Measured from `since`, because the oldest look kept is itself at most `kFor` old.
    if (looks.empty() || looks.back().first - since < kFor) return std::nullopt;
    // With the last look at 10.5, the halves meet at 10.35.
    const double middle = looks.back().first - kFor / 2;
    Vec2 sums[2]{};
    std::size_t counts[2]{};
    for (const auto& [when, centre] : looks) {
        const int half = when < middle ? 0 : 1;
        sums[half] += centre;
        ++counts[half];
    }
    if (counts[0] < kLeastLooks || counts[1] < kLeastLooks) return std::nullopt;
    if (glm::distance(sums[0] / float(counts[0]), sums[1] / float(counts[1])) > kDrift) return std::nullopt;
    return (sums[0] + sums[1]) / float(counts[0] + counts[1]);
}

}  // namespace hf::seeing
