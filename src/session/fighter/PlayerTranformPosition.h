#pragma once

#include "core/util/Singleton.h"

namespace hf {

// Marks the player's ship, for all that aims at it or flies to it.
class PlayerTranformPosition : public Component {
public:
    static inline Ref<PlayerTranformPosition> Current;

    void OnCreate() override { RegisterSingle(Current, *this); }

    Vec2 PlayerPositon() const { return object.Position(); }
    // False from a death until the next spawn.
    bool isActive() const { return object.IsActive(); }
    Object& gameobjectPlayer() const { return object; }
};

// Where the fighter is, or was when it fell.
inline Vec2 FighterPosition() { return PlayerTranformPosition::Current->PlayerPositon(); }

}  // namespace hf
