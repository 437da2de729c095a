/*
 * Maps the three guns of three bosses to their volleys. Each FireGun picks the pattern by the
 * gun's index and takes speed and rate of fire from the gun; an index above 2 fires nothing.
 */
#include "bosses/campaign/ThreeGroupBosses.h"

namespace hf {
namespace {

constexpr Vec2 kLong{1.f, 1.5f};

}  // namespace

void LV4_W9_BOSSSHOOT::FireGun(int index, const Cum& gun) {
    const Round round{index, gun.speed};
    switch (index) {
        case 0: Repeat(3, gun.FireRate, [=, this](int) { Fan(vitriban, 7, 291.f, -7.f, round); }); break;
        case 1: Sweep(vitriban, gun.FireRate, round); break;
        case 2: AimedBurst({vitriban}, 8, gun.FireRate, round); break;
    }
}

void LV8_W10_BOSS::FireGun(int index, const Cum& gun) {
    switch (index) {
        // Nine bullets from 310 down to 230 degrees, centred on straight down.
        case 0: Repeat(3, gun.FireRate, [=, this](int) { Fan(vitriban, 9, 310.f, -10.f, {0, gun.speed}); }); break;
        case 1:
            // The aim is taken inside the repeat, so each of the eight shots follows the fighter
            // anew.
            Repeat(8, gun.FireRate, [=, this](int) { Shoot(vitriban, AimFrom(vitriban), {2, gun.speed, kLong}); });
            break;
        case 2: AimedBurst({vitriban}, 8, gun.FireRate, {1, gun.speed, kLong}); break;
    }
}

void LV12_W10_BOSS::FireGun(int index, const Cum& gun) {
    switch (index) {
        case 0:
            // Eight steps of 45 degrees close a full circle around each muzzle.
            for (const Vec2 muzzle : {mid, left, right}) Fan(muzzle, 8, 90.f, 45.f, {0, gun.speed});
            break;
        case 1:
            Repeat(10, gun.FireRate, [this, round = Round{1, gun.speed}](int) {
                for (const float angle : {250.f, 290.f, kDown}) Shoot(mid, angle, round);
                for (const Vec2 muzzle : {left, right}) Shoot(muzzle, kDown, round);
            });
            break;
        case 2: AimedBurst({mid, left, right}, 8, gun.FireRate, {2, gun.speed, kLong}); break;
    }
}

}  // namespace hf
