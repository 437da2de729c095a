#pragma once

#include <array>
#include <string>

#include "bosses/mini/Beam.h"
#include "bosses/mini/LaserClock.h"
#include "bosses/mini/MiniBoss.h"
#include "bosses/mini/Moves.h"
#include "bosses/mini/TwoGunRow.h"

namespace hf {

// Hops about with two guns trained on the fighter, and fires in turn a cluster, two beams and a volley.
class MiniBoss11 : public MiniBoss<TwoGunRow> {
public:
    struct Cannon {
        // The bone that aims it.
        std::string boneName;
        // Its muzzle, and the glow there.
        Ref<Object> BeginBigLaze, Center;
        Beam beam;
        // Its aim point in this period.
        Vec2 Target2{};
    };

    Ref<Rig> Boss;
    std::array<Cannon, 2> cannons;
    // The volley and the cluster: the row's two groups, whose acceleration bends the bullets' way, in degrees a second.
    Ref<ShotController> ctrl, ctrl2;
    RandomHop hop;
    LaserClock clock;

    void OnUpdate() override;

private:
    void OnSetUpBoss() override;
    void OnDisableBoss() override;

    void KeepEngineRunning();
    void BeginPeriod();
    // Holds the aim while the cluster is fired.
    Routine Stop_Rotate();
    // One frame of the beams.
    void FireType2(bool burning);

    // The aim is held.
    bool FireOrDone = false;
    // How long this period has burned.
    float TimeBefore = 0.f;
    // The second of the engine's two sounds is on.
    bool isSound1 = false;
};

}  // namespace hf
