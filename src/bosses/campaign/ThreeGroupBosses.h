#pragma once

#include "bosses/campaign/GunCycleBoss.h"

namespace hf {

// Three fans, a sweep, and an aimed burst.
class LV4_W9_BOSSSHOOT : public GunCycleBoss {
public:
    // The muzzle.
    Vec2 vitriban{};

private:
    void FireGun(int index, const Cum& gun) override;
};

// Three wide fans, a stream that follows the fighter, and an aimed burst.
class LV8_W10_BOSS : public GunCycleBoss {
public:
    // The muzzle.
    Vec2 vitriban{};

private:
    void FireGun(int index, const Cum& gun) override;
};

// From three muzzles: rings, five streams, and aimed bursts.
class LV12_W10_BOSS : public GunCycleBoss {
public:
    Vec2 mid{0.f, -1.f}, left{-0.8f, -1.f}, right{0.8f, -1.f};

private:
    void FireGun(int index, const Cum& gun) override;
};

}  // namespace hf
