/*
 * Fires a centre bullet and a missile pair on separate timers, and gives each its own random
 * heading at launch.
 */
#include "session/guns/FighterShoot7.h"

#include "core/sound/SoundAndMusicController.h"
#include "engine/base/Random.h"

namespace hf {
namespace {

constexpr int kSound = 79;
constexpr Vec2 kMuzzle{0.f, 0.5f};

}  // namespace

void FighterShoot7::Fire() {
    // The interval below divides by the level.
    if (sodan == 0) return;
    const auto level = float(sodan);
    // Level 10 with the default `fireRate` gives about 0.023 s, where the frame rate begins to
    // limit the stream.
    if (Due(Stream::Main, fireRate / 1.1f / level)) {
        Sounds().PlaySound(kSound);
        LaunchJittered(Load(object.Position() + kMuzzle));
    }
    if (Due(Stream::Side, 0.77f - 0.01f * level)) {
        LaunchJittered(LoadMissile(prefab2, *left));
        LaunchJittered(LoadMissile(prefab2, *right));
    }
}

void FighterShoot7::LaunchJittered(BuletPlayerController& bullet) const {
    bullet.SetGocSpeed(float(Random::Range(-5, 5)), speed);
    Launch(bullet);
}

}  // namespace hf
