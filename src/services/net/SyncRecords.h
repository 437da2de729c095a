#pragma once

#include <string>

// The records of the sync server. Each travels as a JSON object with its fields in order.
namespace hf::Sync {

// The player's progress.
struct UpToCloudEndGame {
    std::string DeviceID, UserName, FbId;
    int LevelPass = 0, GoldCollect = 0, GoldSpend = 0, GemCollect = 0, GemSpend = 0, Vip = 0;
    std::string Platform;
    int TotalScore = 0, HighestWave = 0, StarBoss = 0;

    std::string ToJson() const;
};

// A new player.
struct UpToCloudAwake {
    std::string DeviceID, UserName;

    std::string ToJson() const;
};

struct EachFighter {
    std::string DeviceID, IdFighter;
    int LvMax = 0, Powers = 0, Own = 0, OwnSkin = 0, PiecesSkin = 0;

    std::string ToJson() const;
};

struct Booster {
    std::string DeviceID;
    int B = 0, P = 0, Live = 0, Rocket = 0, Shield = 0;
    int CountFighter2 = 0, CountFighter3 = 0, CountFighter4 = 0, CountFighter5 = 0, CountFighter6 = 0,
        CountFighter7 = 0;

    std::string ToJson() const;
};

struct LuckyBox {
    std::string DeviceID;
    int box1 = 0, box2 = 0, box3 = 0, box4 = 0, box5 = 0;

    std::string ToJson() const;
};

}  // namespace hf::Sync
