#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "scenes/kit/Hues.h"
#include "scenes/kit/Widget.h"

// Surfaces to put widgets on, and ways to arrange them.
namespace hf {

// The indigo body of a pop-up.
Widget<Image> AddPanel(Object& parent, Vec2 size);
// A dark hollow in a panel.
Widget<Image> AddWell(Object& parent, Vec2 size);
// A raised plate: a row of a list, an offer.
Widget<Image> AddCard(Object& parent, Vec2 size, Hue hue = Hue::Indigo);
// Darkens the parent's whole rectangle, and keeps the fingers from what is behind.
Widget<Image> AddShade(Object& parent, float alpha = 0.75f);
// The night sky over the parent's whole rectangle, which also stops the fingers.
Widget<Image> AddSky(Object& parent);

// These place their children, skipping hidden ones, and are as large as they need to be.
Widget<Layout> AddRow(Object& parent, float gap = 16.f);
Widget<Layout> AddColumn(Object& parent, float gap = 16.f);
Widget<Layout> AddGrid(Object& parent, int columns, float gap = 16.f);

// A list that scrolls up and down, or with `Layout::kRow` sideways. Add its rows to `Content()`.
Widget<ScrollView> AddScrollList(Object& parent, Vec2 size, int columns = Layout::kColumn, float gap = 16.f);
// Pages side by side, one of which is in the middle. Add them to `Content()`.
Widget<Pager> AddPager(Object& parent, Vec2 size, float gap = 24.f);

}  // namespace hf
