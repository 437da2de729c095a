#pragma once

#include <string>

#include "engine/base/Data.h"

namespace hf {

inline constexpr int kBossCount = 30;
// The ids from here on are mini-bosses.
inline constexpr int kFirstMiniBoss = 16;
// Each group of so many campaign levels ends with the next boss, from id 0 on.
inline constexpr int kLevelsEachBoss = 4;

// How a one-boss wave moves its boss.
struct WaveBoss {
    // The seconds of the entry, and of one leg of the sweep.
    float timeRun = 0.f;
    float y = 0.f;
};

// What is known of a boss outside its fight: the head of `data/bosses/<name>.json`.
struct BossInfo {
    int id = 0;
    // The name of its behaviour, and of its file.
    std::string name;
    // The key of its name in the language sheets.
    std::string nameKey;
    // It has the animation "idle". Times `portraitScale`, it fits a square of 400 canvas units.
    std::string rig;
    float portraitScale = 1.f;
    // Which of the boss tracks it plays.
    int music = 0;
    WaveBoss waveBoss;

    // The whole file.
    Data File() const;
};

// An unknown id throws.
const BossInfo& BossById(int id);

}  // namespace hf
