#pragma once

#include <optional>
#include <vector>

namespace hf {

class RandomStream;

struct DropOdds {
    // Running sums of the weights: entry k + 1 is the upper limit of `PresentKind` k.
    const std::vector<float>& phantram_cong;
    // In percent: the chance of any present.
    float xacSuatRaQua;
    // In percent: the share of power and bullet levels among the presents. Without it, the weights alone decide.
    std::optional<float> xacSuatRaBP;
};

// Rolls a `PresentKind`. A draw that no kind's range holds gives `previous`.
int TinhXacSuat(const DropOdds& odds, int previous, RandomStream& random);

}  // namespace hf
