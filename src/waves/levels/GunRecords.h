#pragma once

#include <array>

// What the wave records of every mode are made of.
namespace hf {

// The values of a wave's gun kind.
namespace GunKind {
inline constexpr int kEggs = 0, kHoming = 1, kRays = 2;
}  // namespace GunKind

// How likely each present is: the seven fighters, the power mode and a bullet level.
inline constexpr int kPresentKinds = 9;
using DropWeights = std::array<float, kPresentKinds>;

// Dives at the fighter, and the choice of gun.
struct FindAndKill {
    bool isfindPlayer = false;
    // 1 dives again and again, 2 dives when hit, 3 rises first.
    int typeOfFindPlayer = 0;
    // How long a dive takes, the wait before each, and the wait before the first.
    float timespace = 0.f, waitForFly = 0.f, timeBegin = 0.f;
    // A `GunKind`.
    int isdanduoi = 0;
};

// The gun that fires a fan of rays.
struct MutiBullet {
    int bulletnum = 1;
    float bulletSpeed = 0.1f;
    int wayNum = 0;
    // Seconds between two salvos.
    float giancach = 0.1f;
};

// The gun that fires homing bullets.
struct Danduoi {
    int _BulletNum = 0;
    float _BulletSpeed = 0.f, _AccelerationSpeed = 0.f, _AutoReleaseTime = 0.f, _BetweenDelay = 0.f;
};

}  // namespace hf
