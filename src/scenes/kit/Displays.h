#pragma once

#include "scenes/kit/Labels.h"

// Small things that show a value.
namespace hf {

// A pill with the picture of a reward key, such as "gold", and an amount. It has an `Icon` and a `Label`.
Widget<Image> AddPriceTag(Object& parent, std::string_view currency, const Words& amount = {}, float width = 200.f);

// A reward's picture over its amount, in a well. It has an `Icon` and a `Label`; both are empty without arguments.
Widget<Image> AddRewardSlot(Object& parent, std::string_view key = {}, int amount = 0, float side = 150.f);

// A red dot on the parent's top right corner, which asks for attention. It has an empty `Label`, for a count.
Widget<Image> AddBadge(Object& parent);

// A slanted sticker: "-20%", "BEST". It has a `Label`.
Widget<Image> AddSticker(Object& parent, const Words& words, Hue hue = Hue::Red, float width = 130.f);

// The widget's image is the bar itself: set its `fillAmount`. It has an empty `Label`.
Widget<Image> AddProgressBar(Object& parent, Vec2 size, Hue hue = Hue::Green);

// Light behind something precious: a soft glow, or turning rays.
Widget<Image> AddGlow(Object& parent, float side, Color color = kGoldText);
Widget<Image> AddRays(Object& parent, float side, Color color = kGoldText);

}  // namespace hf
