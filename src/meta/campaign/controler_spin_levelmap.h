#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace hf {

// Spins a ring around the chosen level's node, and then puts the hub away behind the pre-level shop.
class controler_spin_levelmap : public Component {
public:
    static constexpr float kSeconds = 1.8f;

    Ref<Object> wheel;

    // Does nothing in endless mode.
    void Open();
    // Stops the spin, and leaves the hub as it is.
    void Cancel();

private:
    void TurnOff();

    Tween spin;
};

}  // namespace hf
