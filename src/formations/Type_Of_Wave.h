#pragma once

#include "session/IMethorInGame.h"

namespace hf {

inline constexpr int kFormationCount = 50;

// A formation: it flies the units that have just been spawned into their places, and keeps them moving.
class Type_Of_Wave : public IMethorInGame {
public:
    // Sets the idle motion that follows the entry: its time base, whether beams link the units, and its kind.
    virtual void SetTime(float timeRun, int typeElectric, int typeOptionc) = 0;
};

}  // namespace hf
