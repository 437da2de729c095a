#pragma once

#include "scenes/kit/Labels.h"

// Every button clicks and sinks by itself, and has a `Face`.
namespace hf {

inline constexpr Vec2 kButtonSize{280.f, 92.f};

// It has a `Label`.
Widget<Button> AddButton(Object& parent, Hue hue, const Words& words, Handler onTap, Vec2 size = kButtonSize);
// With a picture before the words, as for a price or a video. It has an `Icon` and a `Label`.
Widget<Button> AddButton(Object& parent, Hue hue, Picture icon, const Words& words, Handler onTap,
                         Vec2 size = kButtonSize);
// A square with an `Icon`.
Widget<Button> AddIconButton(Object& parent, Hue hue, Picture icon, Handler onTap, float side = 88.f);
// A menu's entry: an `Icon` over its `Label`.
Widget<Button> AddTile(Object& parent, Picture icon, const Words& words, Handler onTap, Vec2 size = {164.f, 140.f});
// One of a row of tabs. The behaviour shows the `Mark` of the chosen one. It has a `Label`.
Widget<Button> AddTab(Object& parent, const Words& words, Handler onTap, Vec2 size = {164.f, 84.f});
// Underlined words, for "no, thanks" and links. It has a `Label`.
Widget<Button> AddLink(Object& parent, const Words& words, Handler onTap, float width = 320.f);
// Any picture as a button; with no picture, an unseen place to tap.
Widget<Button> AddPictureButton(Object& parent, Picture picture, Handler onTap, Vec2 size);

}  // namespace hf
