#include "session/units/Done_DestroyByContact.h"
#include "waves/InfoWave.h"
#include "waves/WaveManager.h"
#include "waves/looks/EnemyLooks.h"

// The spawner's operations that choose the looks of a wave and put them on its units.
namespace hf {

void InfoWave::SetSkinToEnemy() {
    if (_typeOfWave != 0) DealLooks(_dataAnimEnemyByTypeOfWave->SetAnimEnemyByTypeOfWave.at(_typeOfWave).CachXepEnemy);
}

void InfoWave::SetAnimationByLevelAndWave(int Level) {
    const int wave = WaveManager::Current->noOfWaveOfThisLevel - 1;
    const XEPCHUAN* looks = setAnimEnemyByLevelCampaignByLevelCampaign->Find(Level, wave);
    if (looks && looks->typeOfWave == _typeOfWave && _typeOfWave != 0) {
        DealLooks(looks->CachXepEnemy);
    } else {
        SetSkinToEnemy();
    }
}

// A single group wears the first look alone.
void InfoWave::DealLooks(const std::vector<Point_Instantiate>& looks) {
    const XEP& formation = _dataAnimEnemyByTypeOfWave->SetAnimEnemyByTypeOfWave.at(_typeOfWave);
    instan = formation.Deal(SoLuongType30 > 0 ? std::vector{looks.front()} : looks, arrCountEnemyEachGroup);
}

Done_DestroyByContact* InfoWave::UnitAt(int group, int place) const {
    if (group >= std::ssize(ListAllColor) || place >= std::ssize(ListAllColor[group].listDone)) return nullptr;
    return ListAllColor[group].listDone[place].Get();
}

template <class Visit>
void InfoWave::ForEachNamedUnit(Visit visit) const {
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

}  // namespace hf
