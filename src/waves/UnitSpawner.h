#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "session/IMethorInGame.h"
#include "session/units/UnitSettings.h"

namespace hf {

class Done_DestroyByContact;
class Done_GameController;
struct Point_Instantiate;

// What the spawner of formations and the spawner of streams have in common. The wave manager writes the values before
// each wave; those that a kind of wave doesn't set keep what the scene or an earlier wave left in them.
class UnitSpawner : public Component, public IMethorInGame {
public:
    Ref<Done_GameController> controller;
    // The index of the wave that has just ended.
    int sothutu = 0;
    // Which look the units' bullets have.
    int sttSpriteBullet = 0;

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
    EggGunSettings eggs;
    // The units dive at the fighter.
    bool isfindPlayer = false;
    DiveSettings dive;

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
    // Hands the unit's gun its controller, its bullets' look and its spikes. False for a unit without a gun.
    bool PrepareGun(Done_DestroyByContact& unit) const;
    // In an egg wave the unit wears `egg`, and keeps `look` for its chick.
    void Dress(Done_DestroyByContact& unit, const Point_Instantiate& look, const Point_Instantiate& egg) const;
    // Arms the unit's own gun as a `GunKind`.
    void ArmGun(Done_DestroyByContact& unit, int kind, const EggGunSettings& eggGun) const;
};

}  // namespace hf
