#pragma once

#include "meta/modes/BossPortrait.h"
#include "scenes/kit/Kit.h"

// What the map, the mode menus and the fighter screens share.
namespace hf {

class FighterPager;

// The tint of a boss that the player has yet to meet.
inline constexpr Color kUnmetBoss = Color::Hex(0x3c3468);

// A boss idling in a square.
Widget<BossPortrait> AddBossPortrait(Object& parent, int boss, float side);
// A thin bar whose thumb follows a pager.
Widget<Image> AddPagerBar(Object& parent, Pager& pager, float width);

// The bottom of a fighter screen's body that `AddFighterPager` leaves for the screen's own panels.
inline constexpr float kFighterPanelHeight = 410.f;
// The night sky, behind the previewed ship and its shots, and the stand on which that hovers.
Widget<> AddShowroom(FormBase& form);
// Fills all of the pager's fields on a page that is not opaque. With `robots`, the icons are of the transformers. The
// fighter shop must have been assembled, since its preview is shared.
void AddFighterPager(Stage& stage, FighterPager& form, Object& body, bool robots);
// The one preview of the home scene.
void AddFireAnim(Stage& stage, FighterPager& form);

}  // namespace hf
