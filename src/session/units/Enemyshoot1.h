#pragma once

#include <array>
#include <vector>

#include "engine/draw/Picture.h"
#include "engine/scene/Template.h"
#include "session/units/UnitSettings.h"

namespace hf {

class Done_GameController;
class MoveInLine;
class ShotController;

// A hen's weapons: eggs, a homing gun, a fan of rays, and a ring of spikes at her death. All start unarmed.
class Enemyshoot1 : public Component {
public:
    Ref<Done_GameController> controller;

    Template<MoveInLine> bulletPrefab;
    // The looks to choose from: for eggs, homing bullets and rays, by `GunKind`.
    std::vector<std::array<Picture, 3>> SpriteAllBulletEnemy;
    int NoSpriteBullet = 0;

    // The homing gun and the ray gun. Each has one shot, on an object that is inactive until it is armed.
    Ref<ShotController> homingGun, DanNhieutia;
    // The rings of spikes, of which a death picks one, and their parent.
    std::array<Ref<ShotController>, 3> nwayShotsNhim;
    Ref<Object> deathBurst;

    void Setup(const EggGunSettings& settings);
    // These two are armed right after the spawn, and open fire 0.2 s after it.
    void Chase(const Danduoi& settings);
    void MultiRay(const MutiBullet& settings);
    void SetShootEnemyOnDie(bool isnhim, int soluonggai);
    void SetSpriteBullet(int No) { NoSpriteBullet = No; }

    // Fires one of the rings, if they are armed.
    void FireDeathBurst() const;
    // "Cease fire".
    void Dungban();

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { Dungban(); }

private:
    Routine OpenFire();
    void CountToVolley();
    void CountToSingleEgg();
    void Fire();
    Picture BulletPicture(int gunKind) const;

    // Its two waits count down.
    EggGunSettings eggs;
    // The time to the next egg of each kind, and whether the first random interval has been drawn.
    float fireRateSpawSingleBullet = 0.f, fireRateSpawAllBullet = 0.f;
    bool CanbeFireSingleBulet = false;
    // The homing gun is armed; the ray gun is.
    bool isDuoi = false, isNhieutia = false;
};

}  // namespace hf
