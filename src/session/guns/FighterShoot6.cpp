/*
 * Fires the centre shot and the side pair on separate timers whose intervals shrink together with
 * the level. FireFrom builds both kinds, and only the centre shot brings the flash and the sound.
 */
#include "session/guns/FighterShoot6.h"

#include "core/sound/SoundAndMusicController.h"

namespace hf {
namespace {

constexpr int kSound = 78;

}  // namespace

void FighterShoot6::Fire() {
    // At level 10 the default values give 0.15 s for the centre shot and 0.8 * 0.15 = 0.12 s for
    // the pair.
    const float interval = fireRate - FireRateMinus * float(sodan);
    if (Due(Stream::Main, interval)) {
        Loesang();
        Sounds().PlaySound(kSound);
        FireFrom(*mid, false);
    }
    if (Due(Stream::Side, heSoGiamFirerate * interval)) {
        FireFrom(*left, true);
        FireFrom(*right, true);
    }
}

void FighterShoot6::FireFrom(const Object& point, bool isSide) const {
    const auto level = float(sodan);
    BuletPlayerController& bullet = Load(point.Position(), (isSide ? Coefficient : CoeffiecientBlmid).at(sodan));
    bullet.isNo5Phu = isSide;
    // Level 10 doubles the speed, and its size factor is 0.5 + 0.5 = 1.
    bullet.SetGocSpeed(0.f, speed * (1.f + 0.1f * level),
                       {.speedGain = growth.speedGain * (isSide ? heSoGiamSpeed : 1.f),
                        .startScale = scale * growth.startScale * (0.5f + 0.05f * level),
                        .scaleGain = growth.scaleGain});
    Launch(bullet);
}

}  // namespace hf
