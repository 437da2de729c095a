#pragma once

#include <vector>

#include "session/units/Done_DestroyByContact.h"
#include "support/GameTest.h"

namespace hf {

// A boss against a fighter that holds its fire, in the real gameplay scene.
class BossFight : public GameTest {
protected:
    void TearDown() override;

    // Starts a session whose fighter can't be hit, and waits until the boss's behaviour has started.
    static Done_DestroyByContact& Meet(int id, int difficulty, bool daily = false);
    // The same, but returns as soon as the boss has been spawned.
    static Done_DestroyByContact& Summon(int id, int difficulty, bool daily = false, bool pair = false);
    static void ExposeFighter();
    // Those in flight, of either kind.
    static std::vector<Object*> Bullets();
};

}  // namespace hf
