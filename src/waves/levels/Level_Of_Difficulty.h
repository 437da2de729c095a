#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace hf {

// The factors of a formation's record. Each scales the field it is named after.
struct DifficultyBasic {
    float soluonggai = 1.f;
    // The number of rays.
    float waveNum = 1.f;
    // Of rays and of eggs.
    float bulletSpeed = 1.f;
    float giancach = 1.f, waitForFly = 1.f, timespace = 1.f, health = 1.f, score = 1.f;
    // The longest wait between single eggs.
    float voloboom_max = 1.f;
    float delay = 1.f, fireRate = 1.f;
    // Only the file carries these two.
    float veloboom_min = 1.f, speed = 1.f;
};

// The factors of a stream's record.
struct DifficultyMeteorite {
    float health = 1.f, fireRate = 1.f, kmin = 1.f, kmax = 1.f, speedy = 1.f;
    float veloboom_max = 1.f, veloboom_speed = 1.f;
    // Only the file carries these two.
    float timeOnturn = 1.f, veloboom_min = 1.f;
};

struct DifficultyBoss {
    // The bosses' tuning row.
    int dokhoBoss = 0;
};

struct EachDifficulty {
    DifficultyBasic difficultyBasic;
    DifficultyMeteorite difficultyMeteorite;
    DifficultyBoss difficultyBoss;
};

// What normal, hard and hell do to the records of the level tables.
class Level_Of_Difficulty : public Component {
public:
    static inline Ref<Level_Of_Difficulty> Curent;

    std::array<EachDifficulty, 3> eachDifficulty;

    void OnCreate() override { Curent = this; }
    // Reads the three rows from "Info_Difficulty". A bad file throws, and changes nothing.
    void Load();
    // The rows of the file, each factor more than 0. Throws, naming the row and the field, on a bad one.
    static std::array<EachDifficulty, 3> ReadFile();
};

}  // namespace hf
