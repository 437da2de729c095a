#pragma once

#include <optional>
#include <vector>

#include "services/Gifts.h"

// The prizes of `data/shop/wheel.json`. A prize is stored as it is drawn, in the frame in which the spin is paid for,
// and stays owed until it is paid out: closing the game in between loses nothing.
namespace hf::WheelPrizes {

struct Slice {
    Gift prize;
    int weight = 0;
};

// Clockwise from the top.
const std::vector<Slice>& Slices();
// Draws a slice by the weights, and owes its prize.
int Draw();
// Grants the prize that is owed, if there is one.
std::optional<Gift> PayOut();

}  // namespace hf::WheelPrizes
