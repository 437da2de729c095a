/*
 * Turns the group sizes of a wave into units under the anchors, arms and dresses them, and starts
 * them together once all are in place. Each unit is entered in three lists: one for starting and
 * stopping, one of the living, and one by group for the formation. The wave's values must be
 * written before `RunIMethorInGame`; `Stop` clears the group sizes, so another run does nothing
 * until they are set again.
 */
#include "waves/InfoWave.h"

#include <algorithm>

#include "core/state/ClassPlayerPreft.h"
#include "session/drops/ManageSpawPresent.h"
#include "session/units/Done_DestroyByContact.h"
#include "session/units/FindAndFly2.h"

namespace hf {

void InfoWave::OnCreate() {
    for (int group = 0; group < kGroupCount; ++group) positionOfGroupEachEnemy[group] = groupenemy[group]->Position();
}

// Anchors that no longer exist are skipped.
void InfoWave::ResetPosition() {
    for (int group = 0; group < kGroupCount; ++group) {
        if (groupenemy[group]) groupenemy[group]->SetPosition(positionOfGroupEachEnemy[group]);
    }
}

void InfoWave::RunIMethorInGame() {
    EnemyMethor.clear();
    if (arrCountEnemyEachGroup.empty()) return;

    // Has to come before the units are placed, because `RollDrop` hands each of them the drop
    // table built here.
    PrepareWave();
    PlaceUnits();
    // With "CodeNew" each unit has already been dressed from its own record.
    if (!IsBossOnSpaw && !ClassPlayerPreft::CodeNew.Get()) {
        translate_color();
        SetExplosion();
    }
    ManageSpawPresent::current->Spaw();
    for (const auto& unit : EnemyMethor) unit->RunIMethorInGame();
}

void InfoWave::Stop() {
    // The member list is emptied before the first unit is stopped, so the loop runs over a list of
    // its own that nothing else can change. Units that are gone by now are skipped.
    for (const auto& unit : std::exchange(EnemyMethor, {})) {
        if (unit) unit->Stop();
    }
    instan.clear();
    arrCountEnemyEachGroup.clear();
    SoLuongType30 = 0;
    isfindPlayer = false;
    isEgg = false;
}

void InfoWave::PlaceUnits() {
    ListDone.clear();
    // One empty list per group, made up front, since the loop below indexes it by group.
    ListAllColor.assign(arrCountEnemyEachGroup.size(), {});
    for (std::size_t group = 0; group < arrCountEnemyEachGroup.size(); ++group) {
        Object& anchor = *groupenemy.at(group);
        for (int place = 0; place < arrCountEnemyEachGroup[group]; ++place) {
            Done_DestroyByContact& unit = Done.Spawn(anchor.Position(), 0.f, &anchor);
            EnemyMethor.emplace_back(unit);
            ListDone.emplace_back(unit);
            ListAllColor[group].listDone.emplace_back(unit);
            SetUpUnit(unit, int(group), place);
        }
    }
}

void InfoWave::SetUpUnit(Done_DestroyByContact& unit, int group, int place) const {
    unit.controller = controller;
    unit.object.SetScale(scale * 0.8f);
    unit.scoreValue = score;
    if (IsBossOnSpaw) {
        unit.doKhoBoss = dokhoBoss;
        unit.ID_BOSS = ID_BOSS;
    } else {
        // In an egg wave `health` is the total: with 300 and a `HealthOfEgg` of 100, the egg gets
        // 100 and the chick the other 200.
        const int own = isEgg ? HealthOfEgg : health;
        const int chicks = isEgg ? health - HealthOfEgg : HealthOfEgg;
        unit.Translate_heart(float(own), float(chicks), _typeOfWave == kHeavyFormation);
        if (ClassPlayerPreft::CodeNew.Get()) unit.StartRoutine(SetSkeleton(unit.skeletonEnemy, group, place));
    }

    if (isEgg) {
        ArmEgg(unit);
    } else if (PrepareGun(unit)) {
        ArmGun(unit, bulletChase, eggs);
    }
    ArmDive(unit);
    RollDrop(unit);
}

// The egg itself holds its fire; all is kept for the chick, which starts to lay at once.
void InfoWave::ArmEgg(Done_DestroyByContact& egg) const {
    egg.SetupEgg(bulletChase);
    if (!PrepareGun(egg)) return;
    if (bulletChase == GunKind::kRays) egg.nhieutia(mutibullet);
    if (bulletChase == GunKind::kHoming) egg.Chase(Setdanduoi);
    if (bulletChase == GunKind::kEggs) {
        // A copy, so that the wave's own `eggs` keep their first wait.
        EggGunSettings chicksGun = eggs;
        chicksGun.timeTobeginFire = 0.f;
        egg.Setup(chicksGun);
    }
}

void InfoWave::ArmDive(Done_DestroyByContact& unit) const {
    // A unit without the flying component doesn't dive, even if the wave asks for it. An egg takes
    // the dive settings itself; other units pass them straight to that component.
    unit.isChickenChase = isfindPlayer && unit.findAndFly2;
    if (!unit.isChickenChase) return;
    if (isEgg) {
        unit.SetUp(dive);
    } else {
        unit.findAndFly2->SetUp(dive);
    }
}

// The chick takes over the egg's exact position in the group, so the places of its neighbours
// don't shift. The egg's handle stays in `ListDone` until `RefreshCountListDone` finds it gone.
void InfoWave::AddChick(Ref<Done_DestroyByContact> egg, Ref<Done_DestroyByContact> chick) {
    ListDone.push_back(chick);
    for (ListDoneColor& group : ListAllColor) std::ranges::replace(group.listDone, egg, chick);
}

void InfoWave::RefreshCountListDone() {
    std::erase_if(ListDone, [](const auto& unit) { return !unit; });
}

void InfoWave::RefreshListAll(Ref<Done_DestroyByContact> obj) {
    // An empty handle yields null, as do the handles of units that are gone, which is why passing
    // one clears out the dead. Erasing moves the later units of a group to lower places.
    for (ListDoneColor& group : ListAllColor)
        std::erase_if(group.listDone, [&](const auto& unit) { return unit.Get() == obj.Get(); });
}

bool InfoWave::CheckEndObjOfList() {
    RefreshListAll({});
    return std::ranges::all_of(ListAllColor, [](const ListDoneColor& group) { return group.listDone.empty(); });
}

}  // namespace hf
