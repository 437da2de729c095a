/*
 * Fires a hen's weapons on two separate paths. The homing and ray guns are armed by `Chase` and
 * `MultiRay`, and a routine begun in `OnEnable` starts those whose flag is set by then; eggs are
 * timed in `OnUpdate` and go out through `Fire`. `Dungban` clears the arming flags on both paths,
 * also when the unit is disabled, so a unit that is used again must be armed again.
 */
#include "session/units/Enemyshoot1.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/draw/Sprite.h"
#include "engine/patterns/ShotController.h"
#include "session/Done_GameController.h"
#include "session/fighter/PlayerTranformPosition.h"
#include "session/units/MoveInLine.h"

namespace hf {
namespace {

// An egg from any lower could not be dodged.
constexpr float kLowestShot = -2.f;

}  // namespace

void Enemyshoot1::Setup(const EggGunSettings& settings) { eggs = settings; }

void Enemyshoot1::Chase(const Danduoi& settings) {
    if (!homingGun) return;
    homingGun->object.SetActive(true);
    Shot& shot = homingGun->shots.at(0);
    shot.afterDelay = settings._BetweenDelay;
    shot.bulletNum = settings._BulletNum;
    shot.bulletSpeed = settings._BulletSpeed;
    shot.accelerationSpeed = settings._AccelerationSpeed;
    shot.autoReleaseTime = settings._AutoReleaseTime;
    shot.picture = BulletPicture(GunKind::kHoming);
    isDuoi = true;
}

void Enemyshoot1::MultiRay(const MutiBullet& settings) {
    if (!DanNhieutia) return;
    DanNhieutia->object.SetActive(true);
    Shot& shot = DanNhieutia->shots.at(0);
    shot.afterDelay = settings.giancach;
    shot.bulletNum = settings.bulletnum;
    shot.bulletSpeed = settings.bulletSpeed;
    shot.wayNum = settings.wayNum;
    shot.picture = BulletPicture(GunKind::kRays);
    isNhieutia = true;
}

void Enemyshoot1::SetShootEnemyOnDie(bool isnhim, int soluonggai) {
    deathBurst->SetActive(isnhim);
    if (!isnhim) return;
    for (const auto& ring : nwayShotsNhim) {
        Shot& shot = ring->shots.at(0);
        // All in one line, since the hen is gone a moment later.
        shot.bulletNum = shot.wayNum = soluonggai;
        // Whole degrees: 8 spikes stand 45 apart and 7 stand 51. Zero is kept out of the division,
        // and `FireDeathBurst` then fires nothing.
        shot.betweenAngle = soluonggai == 0 ? 0.f : float(360 / soluonggai);
    }
}

void Enemyshoot1::FireDeathBurst() const {
    const auto& ring = nwayShotsNhim.at(Random::Range(0, int(nwayShotsNhim.size())));
    if (ring->shots.at(0).bulletNum > 0) ring->StartShotRoutine();
}

void Enemyshoot1::Dungban() {
    for (const auto& gun : {homingGun, DanNhieutia}) {
        if (gun) gun->StopShotRoutine();
    }
    CanbeFireSingleBulet = isNhieutia = isDuoi = eggs.israndom = eggs.isall = false;
}

void Enemyshoot1::OnEnable() { StartRoutine(OpenFire()); }

Routine Enemyshoot1::OpenFire() {
    co_await Seconds(0.2f);
    // A set flag means that the gun exists, since `Chase` and `MultiRay` return before setting it
    // when there is none.
    if (isDuoi) homingGun->StartShotRoutine();
    if (isNhieutia) DanNhieutia->StartShotRoutine();
}

void Enemyshoot1::OnUpdate() {
    // This halts the egg timers as well; they go on from where they stood once the unit is higher.
    if (object.Position().y <= kLowestShot) return;
    if (eggs.isall) CountToVolley();
    if (eggs.israndom) CountToSingleEgg();
}

void Enemyshoot1::CountToVolley() {
    // With a `delay` of 1 and a `firerate` of 2, the first egg falls after about 1 s and the next
    // ones about 2 s apart.
    if (eggs.delay >= 0.f) {
        eggs.delay -= Time::Delta();
        fireRateSpawAllBullet = 0.f;
        return;
    }
    if (fireRateSpawAllBullet <= 0.f) {
        fireRateSpawAllBullet = eggs.firerate;
        Fire();
    }
    fireRateSpawAllBullet -= Time::Delta();
}

void Enemyshoot1::CountToSingleEgg() {
    if (eggs.timeTobeginFire >= 0.f) {
        eggs.timeTobeginFire -= Time::Delta();
        // `std::exchange` lets only the first frame of the wait draw the interval, which starts to
        // run when the wait is over.
        if (!std::exchange(CanbeFireSingleBulet, true)) fireRateSpawSingleBullet = Random::Range(0.f, eggs.max);
        return;
    }
    if (fireRateSpawSingleBullet <= 0.f) {
        fireRateSpawSingleBullet = Random::Range(0.f, eggs.max);
        Fire();
    }
    fireRateSpawSingleBullet -= Time::Delta();
}

void Enemyshoot1::Fire() {
    if (!controller) controller = Done_GameController::Current;
    MoveInLine& egg = bulletPrefab.Spawn(object.Position(), 0.f, &controller->object);
    egg.object.SetScale(Done_GameController::heSoTiLeManHinh);
    egg.renderer->picture = BulletPicture(GunKind::kEggs);

    // Against the flight, since the speed is negative.
    Vec2 back{0.f, 1.f};
    // Points from the fighter to the hen: with the hen at (0, 4) and the fighter at (3, 0) it is
    // (-0.6, 0.8), and a speed of -5 gives (3, -4), towards the fighter.
    if (eggs.IsFindPlayer) back = Normalized(object.Position() - FighterPosition());
    // The picture lies along the flight, and never upside down.
    egg.renderer->object.SetRotation(back == Vec2{} ? 0.f : std::remainder(AngleOf(back) - 90.f, 180.f));
    egg.ControlSpeed(eggs.speed * back.x, eggs.speed * back.y);
    controller->Launch(egg);
}

Picture Enemyshoot1::BulletPicture(int gunKind) const { return SpriteAllBulletEnemy.at(NoSpriteBullet).at(gunKind); }

}  // namespace hf
