#pragma once

#include <memory>
#include <string>
#include <vector>

#include "waves/levels/GunRecords.h"

// The waves of endless mode and of the try-out. No difficulty row applies to them.
namespace hf {

// The egg gun: single eggs at most `max` seconds apart, or volleys every `fireRate` seconds after `delay`.
struct VelocytyBoom {
    float speed = 0.f;
    bool israndom = false, isall = false;
    float min = 0.f, max = 0.f, delay = 0.f, fireRate = 0.f;
};

struct EndlessWave {
    // After a draw, the wave's place in the game.
    int ID = 0;
    std::string Name;
    // The tier: 1 is played first, 10 last.
    int Difficulty = 0;
    int health = 0, score = 0;
    float scale = 0.f;
    DropWeights mypresent{};
    // The chance in percent that a unit carries a present.
    float xacSuatRaQua = 0.f;
};

// A formation of enemies.
struct Basic : EndlessWave {
    int TypeOfWave = 0;
    float TIME = 0.f;
    FindAndKill findAndKill;
    VelocytyBoom veloboom;
    MutiBullet mutibullet;
    Danduoi Setdanduoi;
    // Big eggs, of `health` hit points; `healthOfEgg` is those of egg and chick together.
    bool istrung = false;
    int healthOfEgg = 0;
    // A ring of `soluonggai` spikes at death.
    bool isnhim = false;
    int soluonggai = 0;
    // When not 0, a single group of this many units.
    int soluongType30 = 0;
};

// A stream of rocks or hens.
struct Meteorite : EndlessWave {
    bool isRock = false;
    float timeOnturn = 0.f, fireRate = 0.f, speedx = 0.f, speedy = 0.f;
    // The range of a rock's size.
    float kmin = 0.f, kmax = 0.f;
    VelocytyBoom veloboom;
};

struct BOSSEX : EndlessWave {
    // The boss's difficulty row.
    int capdo = 0;
    int TypeOfWave = 0, ID_BOSS = 0;
};

// A level of the table, a tier or a draw. The three share their records.
struct InfoLevel {
    std::vector<std::shared_ptr<Basic>> basic;
    std::vector<std::shared_ptr<Meteorite>> meteorite;
    std::vector<std::shared_ptr<BOSSEX>> Boss;

    int GetWaveEachLv() const { return int(basic.size() + meteorite.size() + Boss.size()); }
    // The formations, then the streams, then the bosses.
    std::vector<EndlessWave*> All() const;
};

}  // namespace hf
