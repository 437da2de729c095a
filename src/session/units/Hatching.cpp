#include "engine/rig/Rig.h"
#include "session/Done_GameController.h"
#include "session/units/Done_DestroyByContact.h"
#include "session/units/Enemyshoot1.h"
#include "session/units/FindAndFly2.h"
#include "waves/InfoWave.h"
#include "waves/WaveManager.h"

namespace hf {

void Done_DestroyByContact::SetupEgg(int loaiTrung) {
    isTrungGaLon = true;
    chick.kieugacon = loaiTrung;
}

void Done_DestroyByContact::Chase(const Danduoi& gun) {
    chick.homing = gun;
    chick.kieugacon = GunKind::kHoming;
}

// Starts the egg's last animation, whose event hatches the chick.
void Done_DestroyByContact::Crack() {
    SetToMyColider(false);
    if (!skeletonEnemy) return;
    skeletonEnemy->Play("dies", false);
    skeletonEnemy->events.Disconnect(this);
    skeletonEnemy->events.Connect(this, [this](const std::string& event) {
        if (event == "dies") StartRoutine(Nogacon());
    });
}

// "Hatch": puts the chick in the egg's place, in the field and on the wave's list.
Routine Done_DestroyByContact::Nogacon() {
    co_await NextFrame();
    SetToMyColider(true);

    Done_DestroyByContact& hatched = gaconPrefab.Spawn(object.Position(), 0.f, object.Parent());
    WaveManager::Current->infoWave->ListDone.emplace_back(hatched);
    ArmChick(hatched);
    hatched.object.SetScale(WaveManager::scaleEnemyBasic * Done_GameController::heSoTiLeManHinh * 0.8f);
    hatched.scoreValue = scoreValue;
    hatched.Translate_heart(chick.HealthOfEgg, 0.f, false);
    if (hatched.skeletonEnemy && !sauKhiNo.type_enemy.empty()) sauKhiNo.PutOn(*hatched.skeletonEnemy);
    controller->Launch(hatched);
    Huy();
}

void Done_DestroyByContact::ArmChick(Done_DestroyByContact& hatched) const {
    if (isChickenChase) {
        hatched.findAndFly2->SetUp(chick.dive);
        hatched.findAndFly2->RunIMethorInGame();
    }
    Enemyshoot1& gun = *hatched.enemyshoot;
    gun.controller = controller;
    if (isnhim && !isBoss) gun.SetShootEnemyOnDie(true, chick.soluonggai);
    if (chick.kieugacon == GunKind::kEggs) gun.Setup(chick.eggs);
    if (chick.kieugacon == GunKind::kHoming) gun.Chase(chick.homing);
    if (chick.kieugacon == GunKind::kRays) gun.MultiRay(chick.rays);
}

}  // namespace hf
