#pragma once

#include <array>
#include <string>

#include "bosses/mini/Beam.h"
#include "bosses/mini/MiniBoss.h"
#include "bosses/mini/Moves.h"

namespace hf {

struct MiniBoss12Row {
    // The hit points, and a factor on every duration.
    float Health_first = 0.f, HesoSpeed = 1.f;
    // The ring into which a big bullet bursts.
    float _BulletSpeed = 0.f, _AccelerationSpeed = 0.f;
    int _BulletNum = 0;

    static Columns<MiniBoss12Row> Layout();
};

// Drifts about, lobs six big bullets that burst where the fighter was, and then sweeps a laser from each side. The
// events of its rig pace all but the drift and the start of each launch.
class MiniBoss12 : public MiniBoss<MiniBoss12Row> {
public:
    static constexpr int kVolley = 6;

    struct Laser {
        Beam line;
        Ref<Object> StartPositon, EndFire;
        bool isOn = false;
    };

    Ref<Rig> Boss;
    RandomHop drift;
    // The seconds between launches.
    float Firerate = 0.f;
    std::array<Ref<Object>, kVolley> BigBullet;
    // The burst of each big bullet.
    std::array<Ref<ShotController>, kVolley> shotCtrls;
    // Where the even and the odd bullets start.
    std::array<Ref<Object>, 2> PositionFire;
    // The left and the right laser.
    Laser lazetrai, lazephai;

    void OnStart() override;
    void OnUpdate() override;

private:
    void OnSetUpBoss() override;
    void OnDisableBoss() override;
    void DefaultState();

    void Animate(std::string_view animation, bool loop, float timeScale = 1.f) const;
    void PaceVolley();
    void AllEvent(const std::string& event);
    // The first sweep to end logs `message` and starts the other; the second ends the laser phase.
    void EndSweep(std::string_view otherSweep, std::string_view message);
    Routine Fire(int No);

    bool isFire = false;
    // The seconds since the last launch.
    float Runtime = 0.f;
    // The launches of this volley, and the sweeps that have ended since.
    int CountBigBullet = 0, countLaze = 0;
};

}  // namespace hf
