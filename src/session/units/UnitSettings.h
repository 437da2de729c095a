#pragma once

#include "waves/levels/GunRecords.h"

namespace hf {

// The gun that drops eggs.
struct EggGunSettings {
    // Single eggs, at most `max` seconds apart; and eggs from all hens together, every `firerate` seconds.
    bool israndom = false, isall = false;
    float max = 0.f;
    // The wait before the first volley.
    float delay = 0.f;
    float firerate = 0.f;
    // Negative: downward, or towards the fighter.
    float speed = -7.f;
    // The eggs are aimed.
    bool IsFindPlayer = false;
    // The wait before the first single egg.
    float timeTobeginFire = 0.f;
};

// The values of `DiveSettings::typeMove`.
namespace DiveKind {
inline constexpr int kEndless = 1, kWhenHit = 2, kRising = 3;
}  // namespace DiveKind

struct DiveSettings {
    int typeMove = 0;
    // How long a dive takes, the wait before a provoked one, and the wait before any.
    float timespace = 3.f, wait_for_fly = 0.f, timeBegin = 5.f;
};

// What a big egg hands on to its chick.
struct ChickSettings {
    float HealthOfEgg = 10'000'000.f;
    // The `GunKind` that is armed.
    int kieugacon = GunKind::kEggs;
    EggGunSettings eggs;
    Danduoi homing;
    MutiBullet rays;
    DiveSettings dive;
    // The spikes of its death.
    int soluonggai = 0;
};

}  // namespace hf
