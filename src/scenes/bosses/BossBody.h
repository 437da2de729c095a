#pragma once

#include <string>
#include <string_view>

#include "bosses/BaseBoss.h"
#include "bosses/BossCatalogue.h"
#include "bosses/BossLook.h"
#include "engine/contacts/Collider.h"
#include "engine/rig/Rig.h"
#include "session/units/Done_DestroyByContact.h"

namespace hf {

// A boss's unit while it is being put together: the rig, the hit box, the health bar, the explosion and the music are
// there, as the head of its file gives them. Lengths are in the root's space, which the spawner scales by 0.8.
struct BossBody {
    BossBody(Object& root, const BossInfo& info);

    // Adds the behaviour, with the base rows "thongtin" if the file has them.
    template <class Behaviour>
    Behaviour& Add() {
        auto& behaviour = root.Add<Behaviour>();
        behaviour.done = unit;
        file.Optional("thongtin", behaviour.thongtin);
        unit.methorBoss = behaviour;
        return behaviour;
    }

    const Data file;
    Object& root;
    // On a child of the root, looping "idle".
    Rig& rig;
    Done_DestroyByContact& unit;
    BossLook& look;
};

// Makes an object a further body of a boss, which kills by touch and can be shot down: it gets a circle, a hidden
// health bar at the height `barY`, and an explosion. `shown` flashes when it is hit.
Done_DestroyByContact& AddBossPart(Object& part, float radius, float barY, Rig* shown = nullptr);
// The same for the object of any collider of `kEnemyLayer`.
Done_DestroyByContact& AddBossPart(Collider& shape, float barY, Rig* shown = nullptr);
// Flashes a further rig when a unit is hit.
BossLook& AddLook(Done_DestroyByContact& unit, Rig& rig);

}  // namespace hf
