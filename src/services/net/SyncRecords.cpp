/*
 * Writes the sync records as compact JSON objects whose keys equal the member names. The ordered
 * type keeps the fields as listed, and a list made of pairs that begin with a string becomes an
 * object, not an array. `dump` runs with its default error handling here, so the strings must be
 * valid UTF-8 or it throws.
 */
#include "services/net/SyncRecords.h"

#include <nlohmann/json.hpp>

namespace hf::Sync {

using Json = nlohmann::ordered_json;

std::string UpToCloudEndGame::ToJson() const {
    return Json{{"DeviceID", DeviceID},     {"UserName", UserName},       {"FbId", FbId},
                {"LevelPass", LevelPass},   {"GoldCollect", GoldCollect}, {"GoldSpend", GoldSpend},
                {"GemCollect", GemCollect}, {"GemSpend", GemSpend},       {"Vip", Vip},
                {"Platform", Platform},     {"TotalScore", TotalScore},   {"HighestWave", HighestWave},
                {"StarBoss", StarBoss}}
        .dump();
}

// For "a1" and "Bo" this gives {"DeviceID":"a1","UserName":"Bo"}.
std::string UpToCloudAwake::ToJson() const { return Json{{"DeviceID", DeviceID}, {"UserName", UserName}}.dump(); }

// `IdFighter` travels as a quoted string, the five fields after it as numbers.
std::string EachFighter::ToJson() const {
    return Json{{"DeviceID", DeviceID}, {"IdFighter", IdFighter}, {"LvMax", LvMax},          {"Powers", Powers},
                {"Own", Own},           {"OwnSkin", OwnSkin},     {"PiecesSkin", PiecesSkin}}
        .dump();
}

// The fighter counts run from 2 to 7.
std::string Booster::ToJson() const {
    return Json{{"DeviceID", DeviceID},
                {"B", B},
                {"P", P},
                {"Live", Live},
                {"Rocket", Rocket},
                {"Shield", Shield},
                {"CountFighter2", CountFighter2},
                {"CountFighter3", CountFighter3},
                {"CountFighter4", CountFighter4},
                {"CountFighter5", CountFighter5},
                {"CountFighter6", CountFighter6},
                {"CountFighter7", CountFighter7}}
        .dump();
}

std::string LuckyBox::ToJson() const {
    return Json{{"DeviceID", DeviceID}, {"box1", box1}, {"box2", box2}, {"box3", box3}, {"box4", box4}, {"box5", box5}}
        .dump();
}

}  // namespace hf::Sync
