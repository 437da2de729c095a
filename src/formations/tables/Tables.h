#pragma once

#include "formations/FormationTable.h"

// The fifty formations, by family. Each family is a file of this folder.
namespace hf::tables {

// Straight entries from the sides and corners.
extern const FormationTable Type1, Type2, Type3, Type8, Type10, Type24, Type25;
// Grids, figures and scatters.
extern const FormationTable Type9, Type11, Type17, Type18, Type30, Type31, Type32, Type35, Type39, Type40;
// Blocks and columns along curves.
extern const FormationTable Type13, Type14, Type15, Type16, Type19, Type20, Type21, Type22, Type23, Type41, Type42,
    Type44;
// Timed steps along curves.
extern const FormationTable Type26, Type27, Type29, Type33, Type34, Type36, Type37, Type38, Type43, Type45, Type46,
    Type47, Type48, Type50;
// Endless loops.
extern const FormationTable Type4, Type5, Type6, Type7, Type12, Type28, Type49;

// The two places off the screen where most formations keep their waiting units.
inline constexpr Vec2 kNearPark{6.f, 6.f}, kFarPark{7.f, 7.f};

// The middle of formation 35's circle.
inline constexpr Vec2 kCircleCentre{0.f, 1.3f};

// Two swoops from the top left, round the bottom of the screen and back up its left side.
Points ShortSwoop();
Points LongSwoop();

}  // namespace hf::tables
