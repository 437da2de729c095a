#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/rig/Rig.h"
#include "session/Done_GameController.h"
#include "session/units/Done_DestroyByContact.h"
#include "session/units/Enemyshoot1.h"
#include "session/units/FindAndFly2.h"
#include "waves/InfoWave.h"
#include "waves/WaveManager.h"

namespace hf {
namespace {

// A chick has no part in its formation's flight. One that hatched on the way in could stay off the screen, and the wave
// would never end; so a chick that has been out of reach for a while flies back.
Routine StayInReach(Ref<Object> chick) {
    constexpr float kPatience = 3.f, kFlightTime = 1.5f;
    const float side = Screen::HalfField().x;
    const Rect reach{{-side, -3.5f}, {side, 4.8f}}, perch{{1.f - side, -1.f}, {side - 1.f, 4.f}};
    float lostFor = 0.f;
    while (true) {
        co_await NextFrame();
        lostFor = reach.Contains(chick->Position()) ? 0.f : lostFor + Time::Delta();
        if (lostFor < kPatience) continue;
        const Tween flight = Tween::Move(*chick, glm::clamp(chick->Position(), perch.min, perch.max), kFlightTime);
        co_await flight.Finished();
    }
}

}  // namespace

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
    WaveManager::Current->infoWave->AddChick(*this, hatched);
    ArmChick(hatched);
    hatched.object.SetScale(WaveManager::scaleEnemyBasic * Done_GameController::heSoTiLeManHinh * 0.8f);
    hatched.scoreValue = scoreValue;
    hatched.Translate_heart(chick.HealthOfEgg, 0.f, false);
    if (hatched.skeletonEnemy && !sauKhiNo.type_enemy.empty()) sauKhiNo.PutOn(*hatched.skeletonEnemy);
    controller->Launch(hatched);
    if (hatched.isEnemy) hatched.StartRoutine(StayInReach(hatched.object));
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
