#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "session/IMethorInGame.h"
#include "waves/levels/GunRecords.h"

namespace hf {

class Done_DestroyByContact;
class Done_GameController;

// What the spawner of formations and the spawner of streams have in common. The wave manager writes the values before
// each wave; those that a kind of wave doesn't set keep what the scene or an earlier wave left in them.
class UnitSpawner : public Component, public IMethorInGame {
public:
    Ref<Done_GameController> controller;
    // The index of the wave that has just ended.
    int sothutu = 0;

    // The units come as big eggs with this many hit points, and hatch.
    bool isEgg = false;
    int HealthOfEgg = 0;
    // The units fire a ring of `amountBullet` spikes when they die.
    bool isEnemyShootOnDie = false;
    int amountBullet = 0;

    // A `GunKind`.
    int bulletChase = GunKind::kEggs;
    MutiBullet mutibullet{.giancach = 2.f};
    Danduoi Setdanduoi;
    // The egg gun drops single eggs at most `max` seconds apart, or volleys every `firerate` seconds after `delay`.
    bool isRandom = false, isAll = false;
    float max = 0.f, delay = 0.f, firerate = 0.f, speed = 0.f;
    // The eggs are aimed at the fighter.
    bool isBulletChase = false;

    // The dive: see `FindAndKill`.
    bool isfindPlayer = false;
    int typeOfFindPlayer = 0;
    float timespace = 0.f, waitForFly = 0.f, timeBegin = 0.f;

    // The presents' weights, and their running sums.
    DropWeights xaxsuat_raqua{};
    std::vector<float> xacxuat_congdon;
    // In percent: the chance that a unit carries a present, and the share of power and bullet levels among those.
    float xacSuatRaQua = 0.f, xacSuatRaBP = 0.f;

    // Takes over a record's dive and its kind of gun.
    void SetDiveAndGunKind(const FindAndKill& record);

protected:
    // Builds the drop table, without the fighters that the player doesn't own, and shows the wave's number.
    void PrepareWave();
    void RollDrop(Done_DestroyByContact& unit) const;
    // Arms the unit's own gun. `firstShot` is the wait before the first single egg.
    void ArmGun(Done_DestroyByContact& unit, int kind, float firstShot) const;
};

}  // namespace hf
