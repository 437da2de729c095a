#pragma once

#include <string>
#include <vector>

namespace hf {

class Rig;

// One look, and the units of a wave that wear it.
struct Point_Instantiate {
    std::string animationName = "idle";
    std::string mySkinName;
    // The rig's name.
    std::string type_enemy;
    // Entry j of the two names unit `x[j]` of group `y[j]`.
    std::vector<int> x, y;
    // An index into the spawner's `ExplosionRecicle`.
    int TypeExplosion = 0;

    // Dresses a rig in this look, and has it go back to "idle" after every flinch.
    void PutOn(Rig& rig) const;
};

// Has a rig go back to "idle" after every flinch.
void ReturnToIdle(Rig& rig);

}  // namespace hf
