#pragma once

#include <array>
#include <vector>

#include "bosses/mini/Beam.h"
#include "bosses/mini/LaserClock.h"
#include "bosses/mini/MiniBoss.h"

namespace hf {

class Rig;

struct MiniBoss14Row {
    float Health_first = 0.f;
    // A factor on the times of the warning, of a beam's growth and of the swing.
    float HesoSpeed = 1.f;

    static Columns<MiniBoss14Row> Layout() {
        return {{"Health_first", &MiniBoss14Row::Health_first}, {"HesoSpeed", &MiniBoss14Row::HesoSpeed}};
    }
};

// Rides the sweep above a swinging row of five lamps, some of which shine straight down. Every third period it stops
// instead, and fires one big beam at where the fighter was.
class MiniBoss14 : public MiniBoss<MiniBoss14Row> {
public:
    struct Lamp {
        // Its muzzle, and the glow there.
        Ref<Object> BeginLaze, Before;
        Beam beam;
    };

    // Its "attack" ends with the event "rest".
    Ref<Rig> Boss;
    // The row, and its lamps from left to right.
    Ref<Object> ParentOfSmallLaze;
    std::array<Lamp, 5> lamps;
    // The big beam, its glow, and the mark on the fighter that warns of it.
    Beam BigLine;
    Ref<Object> Center, Target;
    LaserClock clock;

    void OnCreate() override;
    void OnUpdate() override;

private:
    void OnSetUpBoss() override;
    void OnDisableBoss() override;

    void BeginPeriod();
    // Chooses the lamp nearest to the fighter, and up to three others.
    void Min();
    // One frame of a lamp, and of the big beam.
    void FireType1(const Lamp& lamp, bool burning);
    void FireType2(bool burning);
    // Adds a frame to the burning, and says whether it is still the warning.
    bool AdvanceWarning(int warningSound, int beamSound);

    // The swing's phase in radians, and its centre.
    float x = kPi / 2.f, IDLE_position = 0.f;
    // The lamps of this period.
    std::vector<int> lit;
    // How long this period has burned, and how long the small beams have grown. Each lit lamp adds to both, so more
    // lamps strike sooner.
    float TimeBefore = 0.f, Keodai = 0.f;
    // The big beam's aim point, and where the fighter was, at the start of this period.
    Vec2 Target2{}, Position{};
};

}  // namespace hf
