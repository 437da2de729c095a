/*
 * Chooses the looks of the current wave, deals them out over the sizes of its groups into
 * `instan`, and puts them on the units. The choice must come first, since dressing and explosions
 * both walk `instan` and find each unit in `ListAllColor` by group and place. `SetSkeleton` goes
 * another way: it reads one unit's kind and skin from the level's records and needs no dealing.
 */
#include "core/state/ClassPlayerPreft.h"
#include "engine/base/Random.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Object.h"
#include "session/units/Done_DestroyByContact.h"
#include "waves/InfoWave.h"
#include "waves/WaveManager.h"
#include "waves/looks/EnemyLooks.h"

// The spawner's operations that choose the looks of a wave and put them on its units.
namespace hf {

void InfoWave::SetSkinToEnemy() {
    // Entry 0 of the table is empty, so formation 0 deals nothing and leaves `instan` as it was.
    if (_typeOfWave != 0) DealLooks(_dataAnimEnemyByTypeOfWave->SetAnimEnemyByTypeOfWave.at(_typeOfWave).CachXepEnemy);
}

void InfoWave::SetAnimationByLevelAndWave(int Level) {
    const int wave = WaveManager::Current->noOfWaveOfThisLevel - 1;
    const XEPCHUAN* looks = setAnimEnemyByLevelCampaignByLevelCampaign->Find(Level, wave);
    // A level's looks count only for the formation that they were chosen for. If the wave flies
    // another one, that formation's own looks are dealt instead.
    if (looks && looks->typeOfWave == _typeOfWave && _typeOfWave != 0) {
        DealLooks(looks->CachXepEnemy);
    } else {
        SetSkinToEnemy();
    }
}

// A single group wears the first look alone.
void InfoWave::DealLooks(const std::vector<Point_Instantiate>& looks) {
    const XEP& formation = _dataAnimEnemyByTypeOfWave->SetAnimEnemyByTypeOfWave.at(_typeOfWave);
    // The list must hold at least one look when `SoLuongType30` is above 0, because its front is
    // taken.
    instan = formation.Deal(SoLuongType30 > 0 ? std::vector{looks.front()} : looks, arrCountEnemyEachGroup);
}

Done_DestroyByContact* InfoWave::UnitAt(int group, int place) const {
    if (group >= std::ssize(ListAllColor) || place >= std::ssize(ListAllColor[group].listDone)) return nullptr;
    return ListAllColor[group].listDone[place].Get();
}

template <class Visit>
void InfoWave::ForEachNamedUnit(Visit visit) const {
    // With y[j] = 1 and x[j] = 4, the visit goes to the fifth unit of the second group. Places
    // that have no unit are passed over.
    for (const Point_Instantiate& look : instan) {
        for (std::size_t j = 0; j < look.x.size(); ++j) {
            if (Done_DestroyByContact* unit = UnitAt(look.y[j], look.x[j])) visit(*unit, look);
        }
    }
}

void InfoWave::translate_color() const {
    ForEachNamedUnit([this](auto& unit, const auto& look) { Dress(unit, look, egg_example); });
}

void InfoWave::SetExplosion() const {
    if (SoLuongType30 != 0) return;
    ForEachNamedUnit([this](auto& unit, const auto& look) {
        unit.phatnoRecicle = ExplosionRecicle.at(look.TypeExplosion);
        unit.ScaleExplosion = scaleExplosion.at(look.TypeExplosion);
    });
}

// The working values are the routine's own: a unit that is dressed after its wait must wear its own skin, not that of
// the last unit of the wave to start.
Routine InfoWave::SetSkeleton(Ref<Rig> MySkeleton, int idGroup, int idEnemyInGroup) const {
    if (!setAnimEnemyByLevelCampaignByLevelCampaign || !_animEnemyData) co_return;
    const int wave = WaveManager::Current->noOfWaveOfThisLevel - 1;
    const InfoAnimEnemy* look = setAnimEnemyByLevelCampaignByLevelCampaign->FindEnemy(
        ClassPlayerPreft::mandangchon.Get(), wave, idGroup, idEnemyInGroup);
    if (!look || !MySkeleton) co_return;
    const int Nodata = int(look->AnimEnemy);
    const int NoColor = int(look->ColorEneBasic);
    const auto& kinds = _animEnemyData->listAnimEnemyDatas;
    if (Nodata >= std::ssize(kinds) || NoColor >= std::ssize(kinds[Nodata].skinEnemy)) co_return;
    const std::string data = kinds[Nodata].dataAsset;
    const std::string skin = kinds[Nodata].skinEnemy[NoColor];

    // Read once, so that both sides of the wait treat the rig alike even if `isEgg` changes
    // meanwhile.
    const bool egg = isEgg;
    if (egg) {
        MySkeleton->Load(egg_example.type_enemy);
        MySkeleton->Play(egg_example.animationName, true);
        if (MySkeleton->object.IsActiveInHierarchy()) MySkeleton->SetSkin(egg_example.mySkinName);
    } else {
        MySkeleton->Load(data);
        MySkeleton->Play("idle", true);
    }
    // Out of step, as the look routine leaves a flock.
    MySkeleton->Seek(Random::looks.Range(0.f, MySkeleton->Duration(MySkeleton->Animation())));
    co_await Seconds(Random::looks.Range(0.f, 0.01f));
    // The rig can be gone after the wait, so the reference is tested again.
    if (!MySkeleton) co_return;
    if (!egg && MySkeleton->object.IsActiveInHierarchy()) MySkeleton->SetSkin(skin);
    ReturnToIdle(*MySkeleton);
}

}  // namespace hf
