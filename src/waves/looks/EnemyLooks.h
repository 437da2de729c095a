#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "waves/looks/Point_Instantiate.h"

namespace hf {

class Data;
class InfoWave;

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

// A skin, by its place in a kind's list of skins.
enum class NameSkin { Skin0, Skin1, Skin2, Skin3, Skin4, Skin5, Skin6, Skin7 };
inline constexpr int kNameSkinCount = 8;

// What a single unit wears, in the mode where each unit is dressed on its own.
struct InfoAnimEnemy {
    AllAnimEnemy AnimEnemy = AllAnimEnemy::EneBasic;
    NameSkin ColorEneBasic = NameSkin::Skin0;
};

// A kind's rig, and the name by which levels ask for it.
struct AnimEnemyData {
    std::string name;
    std::string dataAsset;
    AllAnimEnemy nameEnemy = AllAnimEnemy::EneBasic;
    // The skins that the rig can wear, and their numbers 0, 1, 2 ...
    std::vector<std::string> skinEnemy;
    std::vector<NameSkin> listNameSkins;
};

// The catalogue of kinds and skins.
class DataAnimEnemyBasic : public Component {
public:
    explicit DataAnimEnemyBasic(const Data& catalogue);

    // By `AllAnimEnemy`, and last the chick.
    std::vector<AnimEnemyData> listAnimEnemyDatas;

    // The look that a name like "hen.rust" stands for; it names no unit yet.
    Point_Instantiate Look(const Data& name) const;
    std::vector<Point_Instantiate> Looks(const Data& names) const;
    // The kind and skin numbers of a look that this catalogue made.
    InfoAnimEnemy Numbers(const Point_Instantiate& look) const;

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

struct EachGroupEnemyOfWave {
    // By place in the group.
    std::vector<InfoAnimEnemy> listInfoAnimEnemies;
};

struct EachWave {
    int idWave = 0;
    int typeOfWave = 0;
    // By group; empty for a wave without looks.
    std::vector<EachGroupEnemyOfWave> listEachGroupEnemyOfWave;
};

struct AllWaveOfLevel {
    int idLevel = 0;
    std::vector<EachWave> listAllWaveOfLevel;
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

    Ref<DataAnimEnemyBasic> dataAnimEnemyBasic;
    Ref<DataAnimEnemyByTypeOfWave> dataAnimEnemyByTypeOfWave;
    // Whose formations give the group sizes.
    Ref<InfoWave> infoWave;
    std::vector<EachLevel> listLevel;
    // Each unit's look, indexed like `listLevel`: the level's looks dealt out over the groups of its formation.
    std::vector<AllWaveOfLevel> listAllWaveOfLevels;

    void OnCreate() override;
    void DeriveEachEnemy();

    // Null when the table names no looks for that wave.
    const XEPCHUAN* Find(int level, int wave) const;
    // Null when the records have no look for that unit.
    const InfoAnimEnemy* FindEnemy(int level, int wave, int group, int place) const;

private:
    // By level and wave: the size of a single group, or 0.
    std::vector<std::vector<int>> singleGroups;
};

}  // namespace hf
