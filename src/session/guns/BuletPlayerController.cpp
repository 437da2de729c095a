/*
 * Carries a player's shot from launch to recycling. The caller sets fighter, angle and speed, and
 * the launch then fixes damage, look and lifetime from them. Each frame counts the lifetime down,
 * feels for an enemy along a short line, and moves the bullet if it is still flying. A hit deals
 * the damage, may set off a burst, and ends in Stop, which gives the object back to the pool.
 * Bullets are reused, so the launch has to reset what belongs to a single flight.
 */
#include "session/guns/BuletPlayerController.h"

#include <limits>

#include "core/state/ClassPlayerPreft.h"
#include "engine/contacts/Body.h"
#include "engine/contacts/Contacts.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Trail.h"
#include "session/Done_GameController.h"
#include "session/effects/CameraShake.h"
#include "session/fighter/FighterData.h"
#include "session/guns/Hits.h"
#include "session/units/Done_DestroyByContact.h"
#include "waves/InfoWave.h"

namespace hf {
namespace {

// Half of the short diagonal through the bullet along which it feels for enemies.
constexpr Vec2 kHitReach{0.1f, 0.2f};
constexpr float kSparkScale = 0.2f;
// A straight bullet lives as long as it would take to climb this far at its starting speed.
constexpr float kRange = 10.f;
constexpr float kHomingLifetime = 2.f;
// A homing bullet chases only what is in this field, and otherwise leaves by the top.
constexpr Rect kHuntingGround{{-3.f, -6.f}, {3.f, 6.f}};
constexpr Vec2 kWayOut{0.f, 10.f};

// Skips empty entries. With no enemy left it returns the way out, so the caller always has a
// target.
Vec2 NearestEnemy(const InfoWave& wave, Vec2 from) {
    Vec2 nearest = kWayOut;
    float best = std::numeric_limits<float>::max();
    for (const auto& enemy : wave.ListDone) {
        if (!enemy) continue;
        const Vec2 position = enemy->object.Position();
        if (const float distance = glm::distance(position, from); distance < best) {
            best = distance;
            nearest = position;
        }
    }
    return nearest;
}

}  // namespace

void BuletPlayerController::SetInfoBullet(int fighter, float factorWithoutSkin) {
    idFighter = fighter;
    // Despite the field's name this is the factor without the skin; SetDamage overwrites it when
    // the skin is worn.
    hesodameSkin = factorWithoutSkin;
}

void BuletPlayerController::SetGocSpeed(float angle, float startSpeed) {
    SetGocSpeed(angle, startSpeed, {.startScale = Done_GameController::heSoTiLeManHinh});
}

void BuletPlayerController::SetGocSpeed(float angle, float startSpeed, const BulletGrowth& gains) {
    // Sine gives x because the angle starts at straight up: 0 gives (0, 1), 90 gives (1, 0).
    direction = {std::sin(Radians(angle)), std::cos(Radians(angle))};
    speed = startSpeed;
    growth = gains;
    object.SetScale(growth.startScale);
}

void BuletPlayerController::RunIMethorInGame() {
    flying = true;
    age = 0.f;
    // The burst factor restarts at 1, so AddHeSoDameOverlap takes effect only when called after
    // the launch.
    heSoOverlap = 1.f;
    isFindEnemy = true;
    SetDamage();
    ShowLook();
    // Needs direction and speed set beforehand, and an upward angle. At speed 10 a vertical shot
    // lives 1 second; at 60 degrees it climbs half as fast and lives 2.
    if (movement == TypeMoveOfBulletPlayer::duongthang) timeToLive = kRange / (direction.y * speed);
    if (movement == TypeMoveOfBulletPlayer::danduoi) timeToLive = kHomingLifetime;
}

void BuletPlayerController::Stop() {
    // Makes a repeated Stop harmless: the object is not recycled twice.
    if (!flying) return;
    flying = false;
    if (traiBullet) traiBullet->SetEnabled(false);
    // Only an active object that the pool has handed out goes back to it.
    if (object.IsActive() && Pool::IsSpawned(object)) Pool::Recycle(object);
    SetGocSpeed(0.f, 0.f);
}

void BuletPlayerController::OnUpdate() {
    timeToLive -= Time::Delta();
    if (timeToLive <= 0.f) {
        Stop();
    } else {
        Raycasting();
    }
    // Checked again, because the steps above may have stopped the bullet, and a recycled one must
    // not be moved.
    if (!flying) return;
    if (movement == TypeMoveOfBulletPlayer::duongthang) UpdateMove();
    if (movement == TypeMoveOfBulletPlayer::danduoi) UpdateFindAndKill();
}

void BuletPlayerController::SetDamage() {
    if (WearsSkin(idFighter)) hesodameSkin = heSoDameSkin;
    const FighterData& fighters = *FighterData::Current;
    // The transformer's bonus and the VIP factor are added before they multiply the rest. With
    // power 20, a bonus of 0.35, a VIP factor of 1 and the other factors at 1, a hit deals 27.
    damemage = hesoDameTangdan * IntroductionFactor(idFighter) * hesodameSkin * fighters.GetDameFighter(idFighter) *
               ClassPlayerPreft::GetHesodame(idFighter) * (fighters.DameIncrease(idFighter) + VipAttackFactor());
}

void BuletPlayerController::ShowLook() {
    const bool skinned = WearsSkin(idFighter);
    // Reads the flag and clears it, so the next launch from the pool has the normal look again.
    const Look& shown = std::exchange(isNo5Phu, false) ? sideLook : look;
    if (myrender) myrender->picture = skinned ? shown.skin : shown.plain;
    if (traiBullet) {
        traiBullet->color = FighterData::Current->arrInfoFighter.at(idFighter).Colour(skinned);
        traiBullet->SetEnabled(true);
    }
}

void BuletPlayerController::Raycasting() {
    const Vec2 position = object.Position();
    const Hit hit = Contacts::LineCast(position + kHitReach, position - kHitReach, colliderMask);
    if (!hit) return;
    hit.collider->object.Get<Done_DestroyByContact>().TakeDamage(damemage);
    ShowSpark(prefabReciclePartical, position, kSparkScale, idFighter);
    // Must come before Stop, since the burst is centred on the object's position and Stop recycles
    // it.
    if (hitKind == TypeBullet::overlap) Overlapthis();
    Stop();
}

void BuletPlayerController::Overlapthis() const {
    const auto caught = Contacts::OverlapCircle(object.Position(), bankinh, colliderMask);
    ShowSpark(prefabReciclePartical, object.Position(), bankinh, idFighter);
    if (CameraShake::instance) CameraShake::instance->ShakeCamera(SucManh, thoiGian);

    // Worked out at the impact from the stored power, not from damemage, so the skin, the
    // transformer and the shot's own factor do not count here.
    const float dameOverlap = ClassPlayerPreft::GetHesodame(idFighter) * float(ClassPlayerPreft::GetPower(idFighter)) *
                              heSoOverlap * VipAttackFactor();
    for (Collider* collider : caught) {
        // One death may have taken others out of play.
        if (!collider->IsLive()) continue;
        if (auto* unit = collider->object.Find<Done_DestroyByContact>()) unit->TakeDamage(dameOverlap);
    }
}

void BuletPlayerController::UpdateMove() {
    age += Time::Delta();
    // Computed from the age rather than added up frame by frame: start 1 and gain 0.5 give 2 after
    // two seconds.
    if (growth.scaleGain != 0.f) object.SetScale(growth.startScale + growth.scaleGain * age);
    // Speed grows in the same way: 10 with a gain of 4 is 12 after half a second.
    object.SetLocalPosition(object.LocalPosition() + direction * (speed + growth.speedGain * age) * Time::Delta());
}

void BuletPlayerController::UpdateFindAndKill() {
    if (myrender) myrender->object.SetLocalRotation(float(gocbay - 90));
    if (!EnemyLevel12Controll) return SteerTowards(kWayOut);
    if (EnemyLevel12Controll->ListDone.empty()) {
        isFindEnemy = false;
        return SteerTowards(kWayOut);
    }
    // Once the wave was found empty, enemies that join later are not chased; the bullet keeps its
    // last course until a new launch sets the flag.
    if (!isFindEnemy) return;
    const Vec2 nearest = NearestEnemy(*EnemyLevel12Controll, object.Position());
    // Only the nearest enemy is tested against the field.
    SteerTowards(kHuntingGround.Contains(nearest) ? nearest : kWayOut);
}

void BuletPlayerController::SteerTowards(Vec2 target) const {
    const Vec2 away = Normalized(object.Position() - target);
    const Vec2 heading = Direction(object.Rotation() + float(gocbay));
    // The cross product is the sine of the angle between the two directions, so the turn fades as
    // the heading lines up with the target. Heading up with the target to the right, away is (-1,
    // 0) and heading (0, 1): the product is -1, a turn of -600 at the default gain, clockwise to
    // the target.
    rb->angularVelocity = (away.x * heading.y - away.y * heading.x) * velospeed;
    rb->velocity = heading * velo;
}

}  // namespace hf
