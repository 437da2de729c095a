#pragma once

#include <array>
#include <vector>

#include "bosses/BossCatalogue.h"
#include "engine/scene/Template.h"
#include "formations/Type_Of_Wave.h"
#include "waves/UnitSpawner.h"
#include "waves/looks/Point_Instantiate.h"

namespace hf {

class DataAnimEnemyBasic;
class DataAnimEnemyByLevelCampaign;
class DataAnimEnemyByTypeOfWave;
class ReciclePartical;
class Rig;

// How many units each group of a formation holds.
struct Count {
    std::vector<int> groupEnemy;
};

// The units of one group, in the order of spawning.
struct ListDoneColor {
    std::vector<Ref<Done_DestroyByContact>> listDone;
};

// Spawns the units of an enemy wave or a boss wave under five anchors, and keeps the list of those that are alive.
class InfoWave : public UnitSpawner {
public:
    static constexpr int kGroupCount = 5;
    // The entry of `ExplosionRecicle` that is the fighter's own.
    static constexpr int kFighterExplosion = 6;
    // The formation of a few large units with health bars, or of two bosses.
    static constexpr int kHeavyFormation = 30;

    // --- Set by the scene

    Template<Done_DestroyByContact> chickenPrefab;
    // By boss id.
    std::array<Template<Done_DestroyByContact>, kBossCount> arrBossPrefab;
    // By formation number.
    std::array<Count, kFormationCount + 1> countenemy;
    // By kind of explosion.
    std::vector<Template<ReciclePartical>> ExplosionRecicle;
    std::vector<float> scaleExplosion;
    // The anchors that the formations move, and their parent.
    std::array<Ref<Object>, kGroupCount> groupenemy;
    Ref<Object> Parent_of_group_enemy;
    Ref<Object> Player;
    Ref<DataAnimEnemyByLevelCampaign> setAnimEnemyByLevelCampaignByLevelCampaign;
    Ref<DataAnimEnemyByTypeOfWave> _dataAnimEnemyByTypeOfWave;
    Ref<DataAnimEnemyBasic> _animEnemyData;
    Point_Instantiate egg_example;

    // --- Set for each wave

    // The formation's number; 0 is none.
    int _typeOfWave = 0;
    std::vector<int> arrCountEnemyEachGroup;
    // When not 0, the wave is a single group of this many units.
    int SoLuongType30 = 0;
    // In an egg wave, the hit points of egg and chick together.
    int health = 0;
    int score = 0;
    float scale = 0.4f;
    // The base of many formations' flight times.
    float TIME = 0.f;
    bool IsBossOnSpaw = false;
    int ID_BOSS = 0;
    // The boss's difficulty row.
    int dokhoBoss = 0;

    // --- The running wave

    // The units that are alive, also those of a stream. The wave is over when there are none.
    std::vector<Ref<Done_DestroyByContact>> ListDone;
    // Every unit of each group. The dead keep their places, as absent handles.
    std::vector<ListDoneColor> ListAllColor;

    void OnCreate() override;
    void RunIMethorInGame() override;
    void Stop() override;

    void SetChickenDone() { Done = chickenPrefab; }
    void SetBossDone(int _index) { Done = arrBossPrefab.at(_index); }
    // Takes the group sizes of the wave's formation.
    void SetArrCountEnemyEachGroup() { arrCountEnemyEachGroup = countenemy.at(_typeOfWave).groupEnemy; }
    // Chooses the looks of the wave's formation, or those of this wave of a level.
    void SetSkinToEnemy();
    void SetAnimationByLevelAndWave(int Level);

    // Puts the anchors back where they stood at the start.
    void ResetPosition();
    // Enters a chick in the live list, and gives it its egg's place in its group, so that the formation flies it in.
    void AddChick(Ref<Done_DestroyByContact> egg, Ref<Done_DestroyByContact> chick);
    // Drops the units that no longer exist from `ListDone`.
    void RefreshCountListDone();
    // Drops `obj` from the groups' lists; an empty handle drops the units that no longer exist.
    void RefreshListAll(Ref<Done_DestroyByContact> obj);
    // Whether no group has a unit left.
    bool CheckEndObjOfList();

private:
    void PlaceUnits();
    void SetUpUnit(Done_DestroyByContact& unit, int group, int place) const;
    void ArmEgg(Done_DestroyByContact& egg) const;
    void ArmDive(Done_DestroyByContact& unit) const;

    void DealLooks(const std::vector<Point_Instantiate>& looks);
    Done_DestroyByContact* UnitAt(int group, int place) const;
    template <class Visit>
    void ForEachNamedUnit(Visit visit) const;
    // Puts the looks on the units that they name.
    void translate_color() const;
    void SetExplosion() const;
    // Dresses one unit from its own look record, in the mode that the stored flag "CodeNew" selects.
    Routine SetSkeleton(Ref<Rig> MySkeleton, int idGroup, int idEnemyInGroup) const;

    // The template of this wave's units.
    Template<Done_DestroyByContact> Done;
    std::vector<Ref<Done_DestroyByContact>> EnemyMethor;
    std::array<Vec2, kGroupCount> positionOfGroupEachEnemy{};
    // This wave's looks.
    std::vector<Point_Instantiate> instan;
};

}  // namespace hf
