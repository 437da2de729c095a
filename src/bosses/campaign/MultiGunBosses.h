#pragma once

#include "bosses/campaign/GunCycleBoss.h"

namespace hf {

// A boss with five guns, tuned by rows of its own.
class MultiGunBoss : public GunCycleBoss {
public:
    RowTable<ThongtinBossNhieudan> thongtinBossNhieudans;

protected:
    // Takes the guns of the fight's row, opens the fire gate, and returns the row's hit points.
    float ArmGuns(bool blendDelays);
    // Bursts of five aimed bullets from the boss's centre, half a second apart.
    void AimedBursts(int bursts, const Cum& gun, Vec2 scale);
};

// Rings, fans and aimed volleys from three muzzles. The remote ratio leaves its hit points alone.
class LV16_W10_BOSS : public MultiGunBoss {
public:
    Vec2 mid{0.f, -1.f}, left{-1.6f, -1.f}, right{1.6f, -1.f};

private:
    void OnSetUpBoss() override { SetHealth(ArmGuns(false)); }
    void FireGun(int index, const Cum& gun) override;
    void Ring(Vec2 muzzle) const;
    void FanPair(Vec2 muzzle, const Cum& gun);
    void Trident(const Cum& gun);
};

// Turning rings, quickening fans, a sweep and an aimed wedge, all from its centre.
class LV20_W10 : public MultiGunBoss {
private:
    void OnSetUpBoss() override { SetScaledHealth(ArmGuns(true)); }
    void FireGun(int index, const Cum& gun) override;
    void Ring(int turn, float speed) const;
    void WedgeLine(int line, float speed) const;
};

}  // namespace hf
