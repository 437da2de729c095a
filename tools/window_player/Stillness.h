#pragma once

#include <deque>
#include <optional>
#include <utility>

#include "engine/base/Math.h"

namespace hf::seeing {

// Tells, look by look, when the fighter stands still, from where its outline is centred. Its flames and the flashes of
// its guns change the outline's height from one frame to the next, so that its centre moves by a tenth of a unit or
// more while the fighter itself stands still: what counts is where it is on average.
class Stillness {
public:
    // Where the fighter's outline is centred in the look taken at `seconds`, or nothing when it is not seen.
    void Add(std::optional<Vec2> centre, double seconds);
    void Clear();
    // Where it has been on average of late, while it is followed.
    std::optional<Vec2> Where() const;
    // The same, once it has stood still for `kFor`.
    std::optional<Vec2> Still() const;

    static constexpr double kFor = 0.3;
    // Farther than this from where it has been on average, a centre is another thing's, or of an outline that something
    // has joined (the first level's hint slides over the fighter), or the fighter has jumped; its flames move it less.
    static constexpr float kSameThing = 0.2f;
    // It stands still when where it was on average over the first half of `kFor` and over the second are this close: it
    // moves slower than 0.3 units a second.
    static constexpr float kDrift = 0.045f;

private:
    // Of the last `kFor` seconds, and since when it has been followed.
    std::deque<std::pair<double, Vec2>> looks;
    double since = 0;
};

}  // namespace hf::seeing
