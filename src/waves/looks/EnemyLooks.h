#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "waves/looks/Point_Instantiate.h"

namespace hf {

class Data;

// The kinds of enemy: the plain hen, then the plucked, the general, the pop-eyed, the scholar, the flyer, the bomber,
// the mop-head, the hatchling, the fat one, the sweetheart, the pot-belly and the spinner.
enum class AllAnimEnemy {
    EneBasic,
    EneTrui,
    EneTuong,
    EneMatLoi,
    EneWrite,
    EneBay,
    EneBoom,
    EneTocXu,
    EneEgg,
    EneBeo,
    EneTraiTim,
    EneBungBu,
    EneQuay,
};

// A kind's rig, and the name by which levels ask for it.
struct AnimEnemyData {
    std::string name;
    std::string dataAsset;
};

// The catalogue of kinds and skins.
class DataAnimEnemyBasic {
public:
    explicit DataAnimEnemyBasic(const Data& catalogue);

    // By `AllAnimEnemy`, and last the chick.
    std::vector<AnimEnemyData> listAnimEnemyDatas;

    // The look that a name like "hen.rust" stands for; it names no unit yet.
    Point_Instantiate Look(const Data& name) const;
    std::vector<Point_Instantiate> Looks(const Data& names) const;

private:
    // Every kind has every skin. Each has the explosion whose feathers match it.
    std::vector<std::pair<std::string, int>> skinEnemy;
};

// The looks of one formation.
struct XEP {
    // Which look each unit wears: a word of digits for each group, and a digit for each unit. Both repeat as needed.
    std::vector<std::string> pattern;
    std::vector<Point_Instantiate> CachXepEnemy;

    // Deals `looks` out over groups of these sizes, so that every unit is named by exactly one of them.
    std::vector<Point_Instantiate> Deal(std::vector<Point_Instantiate> looks, const std::vector<int>& groups) const;
};

// The looks of one wave of a level.
struct XEPCHUAN {
    // The formation that they were chosen for.
    int typeOfWave = 0;
    // The look of a stream's hens.
    Point_Instantiate SetToMeteorite;
    std::vector<Point_Instantiate> CachXepEnemy;
};

struct EachLevel {
    std::vector<XEPCHUAN> listWave;
};

// What each formation wears where no level says otherwise.
class DataAnimEnemyByTypeOfWave : public Component {
public:
    DataAnimEnemyByTypeOfWave(const DataAnimEnemyBasic& catalogue, const Data& formations);

    // By formation number; entry 0 is empty.
    std::vector<XEP> SetAnimEnemyByTypeOfWave;
};

// What the waves of each level wear.
class DataAnimEnemyByLevelCampaign : public Component {
public:
    DataAnimEnemyByLevelCampaign(const DataAnimEnemyBasic& catalogue, const Data& levels);

    std::vector<EachLevel> listLevel;

    // Null when the table names no looks for that wave.
    const XEPCHUAN* Find(int level, int wave) const;
};

}  // namespace hf
