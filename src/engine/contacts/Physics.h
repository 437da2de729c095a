#pragma once

#include <vector>

#include "engine/contacts/Collider.h"

namespace hf {

// The inside of `contacts/`: the game does not use this header.
namespace Physics {

// The layers whose colliders report contacts with this one's.
LayerMask PartnersOf(int layer);

// Calls a contact hook on every component of each of the two objects.
void Report(void (Component::*hook)(Collider&), Collider& a, Collider& b);

// Applies gravity and drag to all bodies, and moves those that have no solid collider.
void MoveFreeBodies(float seconds);
// Moves and bounces those that have one, and reports their collisions.
void MoveSolids(const std::vector<Collider*>& solids, float seconds);
void ClearSolids();

}  // namespace Physics
}  // namespace hf
