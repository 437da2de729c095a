#pragma once

#include <string>
#include <vector>

namespace hf {

// An amount for a stored counter.
struct Gift {
    std::string key;
    int amount = 0;
};

void EarnGifts(const std::vector<Gift>& gifts);
// Shows them on the reward screen, which grants nothing itself.
void RevealGifts(const std::vector<Gift>& gifts);

}  // namespace hf
