#include "waves/looks/Point_Instantiate.h"

#include "engine/base/Random.h"
#include "engine/rig/Rig.h"

namespace hf {

void Point_Instantiate::PutOn(Rig& rig) const {
    rig.Load(type_enemy);
    rig.SetSkin(mySkinName);
    rig.Play(animationName, true);
    // A flock that flaps in step looks like wallpaper.
    rig.Seek(Random::looks.Range(0.f, rig.Duration(animationName)));
    ReturnToIdle(rig);
}

void ReturnToIdle(Rig& rig) {
    rig.events.Disconnect(rig);
    rig.events.Connect(rig, [&rig](const std::string& event) {
        if (event == "idle") rig.Play("idle", true);
    });
}

}  // namespace hf
