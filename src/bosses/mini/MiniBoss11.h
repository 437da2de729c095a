#pragma once

#include <array>
#include <string>

#include "bosses/mini/Beam.h"
#include "bosses/mini/LaserClock.h"
#include "bosses/mini/MiniBoss.h"
#include "bosses/mini/Moves.h"

namespace hf {

struct MiniBoss11Row {
    float Health_first = 0.f;
    // A factor on the times of its hops and lasers.
    float HesoSpeed = 1.f;
    // Of `ctrl` and of `ctrl2`. Here the acceleration bends the bullets' way, in degrees a second.
    float _BulletSpeed = 0.f, _AccelerationSpeed = 0.f, _BulletSpeed2 = 0.f, _AccelerationSpeed2 = 0.f;
    int _BulletNum = 0, _BulletNum2 = 0;

    static Columns<MiniBoss11Row> Layout();
};

// Hops about with two guns trained on the fighter, and fires in turn a cluster, two beams and a volley.
class MiniBoss11 : public MiniBoss<MiniBoss11Row> {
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
    // The volley and the cluster.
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
