/*
 * Holds the steps that both spawners take for their units: the drop table, the gun and the look.
 * `PrepareWave` has to run before the first `RollDrop`, which hands out the sums it builds.
 * `ArmGun` uses the unit's gun without a check, so it may be called only after `PrepareGun` has
 * returned true.
 */
#include "waves/UnitSpawner.h"

#include "core/screens/ManagerUIIngame.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/texts/PopupPaper.h"
#include "engine/ui/Text.h"
#include "session/hud/UIGameplayManager.h"
#include "session/units/Done_DestroyByContact.h"
#include "session/units/Enemyshoot1.h"
#include "waves/WaveManager.h"

namespace hf {
namespace {

// The fighters before this one are everybody's.
constexpr int kFirstBoughtFighter = 3;

}  // namespace

void UnitSpawner::SetDiveAndGunKind(const FindAndKill& record) {
    bulletChase = record.isdanduoi;
    isfindPlayer = record.isfindPlayer;
    // Filled by position, so the order must match the fields of `DiveSettings`; swapping two float
    // fields there would still compile and mix up the times.
    dive = {record.typeOfFindPlayer, record.timespace, record.waitForFly, record.timeBegin};
}

void UnitSpawner::PrepareWave() {
    // Running sums that start at 0, so each present owns the span between two neighbours: weights
    // 2, 0 and 3 give 0, 2, 2, 5. A weight of 0, as for a fighter that isn't owned, leaves an
    // empty span that keeps its place in the order.
    xacxuat_congdon = {0.f};
    for (int kind = 0; kind < kPresentKinds; ++kind) {
        float weight = xaxsuat_raqua[kind];
        if (kind >= kFirstBoughtFighter && kind < kFighterCount)
            weight *= float(ClassPlayerPreft::kFighterOwned[kind].Get());
        xacxuat_congdon.push_back(xacxuat_congdon.back() + weight);
    }
    // Repeats the total, which adds one last span of zero width.
    xacxuat_congdon.push_back(xacxuat_congdon.back());

    ManagerUIIngame::current->uiGameplayManager->txtWave->text =
        PopupPaper::Current->LanguageCurrent["Wave"] + std::to_string(WaveManager::Current->noOfWaveOfThisLevel);
}

void UnitSpawner::RollDrop(Done_DestroyByContact& unit) const {
    unit.xacSuatRaBP = xacSuatRaBP;
    unit.Translate_Present(xacxuat_congdon, xacSuatRaQua);
}

bool UnitSpawner::PrepareGun(Done_DestroyByContact& unit) const {
    if (!unit.enemyshoot) return false;
    unit.enemyshoot->controller = controller;
    unit.enemyshoot->SetSpriteBullet(sttSpriteBullet);
    // Bosses get the controller and the bullets' look, but not the spikes.
    if (!unit.isBoss) unit.enemyshoot->SetShootEnemyOnDie(isEnemyShootOnDie, amountBullet);
    return true;
}

void UnitSpawner::Dress(Done_DestroyByContact& unit, const Point_Instantiate& look,
                        const Point_Instantiate& egg) const {
    if (isEgg) unit.sauKhiNo = look;
    if (unit.skeletonEnemy) (isEgg ? egg : look).PutOn(*unit.skeletonEnemy);
}

// A kind that is none of these three leaves the gun unarmed.
void UnitSpawner::ArmGun(Done_DestroyByContact& unit, int kind, const EggGunSettings& eggGun) const {
    if (kind == GunKind::kEggs) unit.enemyshoot->Setup(eggGun);
    if (kind == GunKind::kHoming) unit.enemyshoot->Chase(Setdanduoi);
    if (kind == GunKind::kRays) unit.enemyshoot->MultiRay(mutibullet);
}

}  // namespace hf
