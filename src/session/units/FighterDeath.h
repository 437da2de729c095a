#pragma once

namespace hf {

class Collider;

// Blows the fighter up and takes a life. Does nothing unless `touched` is the ship's body, play is on, and the wave has
// a live unit.
void KillFighter(Collider& touched);

}  // namespace hf
