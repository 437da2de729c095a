#pragma once

#include "scenes/kit/Kit.h"
#include "services/Gifts.h"

// What the screens that sell packs have in common.
namespace hf {

// A pack's price, as on its button.
Words PriceOf(int pack);

// Rewards in wells, so many to a row.
Widget<Layout> AddGifts(Object& parent, const std::vector<Gift>& gifts, float side, int columns = Layout::kRow);
// The same for what a pack holds.
Widget<Layout> AddPackContents(Object& parent, int pack, float side, int columns = Layout::kRow);

// The line that says that the price is never charged.
Widget<Text> AddNoChargeNote(Object& parent, float width = 580.f);

// A button that shows the video for a `VideoReward`. It has an `Icon`.
Widget<Button> AddVideoButton(Object& parent, int reward, const Words& words, Vec2 size);
// The time until a button may be pressed again, just above it.
Widget<Text> AddCountdown(const Widget<Button>& button);

// A picture that floats before turning rays.
Widget<> AddShowpiece(Object& parent, Picture picture, float side);

}  // namespace hf
