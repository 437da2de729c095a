/*
 * Fires a boss's guns in cycles. `OnUpdate` starts a cycle when the fire gate is open and none is
 * running; the cycle waits before each gun, calls `FireGun`, and opens the gate again at its end.
 * Volleys given to `Repeat` run as routines of their own, so the cycle doesn't wait for them.
 */
#include "bosses/campaign/GunCycleBoss.h"

#include "bosses/InfoBulletBossRender.h"
#include "engine/base/Random.h"
#include "engine/contacts/Body.h"
#include "engine/draw/Sprite.h"
#include "session/Done_GameController.h"
#include "session/fighter/PlayerTranformPosition.h"

namespace hf {

void GunCycleBoss::OnSetUpBoss() {
    BeGinSetUpBoss();
    guns = BaseRow().Groups();
}

void GunCycleBoss::OnUpdate() {
    BaseBoss::OnUpdate();
    if (is1 && IsFighting() && !cycle) cycle = StartRoutine(TrungGian());
}

Routine GunCycleBoss::TrungGian() {
    is1 = false;
    for (std::size_t i = 0; i < guns.size(); ++i) {
        co_await Seconds(Random::Range(guns[i].delaymin, guns[i].delaymax));
        FireGun(int(i), guns[i]);
        gunFired.Emit(int(i));
    }
    is1 = true;
}

void GunCycleBoss::Shoot(Vec2 muzzle, float angle, const Round& round) const {
    InfoBulletBossRender& bullet = bulletTemplate.Spawn(object.Position() + muzzle, angle - 90.f, &controller->object);
    if (!imagebuletBoss.empty()) bullet.MySpriteRenderer->picture = imagebuletBoss.at(std::size_t(round.picture));
    bullet.MyRigidbody2D->velocity = Direction(object.Rotation() + angle) * round.speed;
    bullet.object.SetScale(round.scale);
}

void GunCycleBoss::Fan(Vec2 muzzle, int count, float firstAngle, float step, const Round& round) const {
    for (int k = 0; k < count; ++k) Shoot(muzzle, firstAngle + step * float(k), round);
}

void GunCycleBoss::Repeat(int count, float gap, std::function<void(int)> volley) {
    StartRoutine(Volleys(count, gap, std::move(volley)));
}

// Takes its arguments by value, since the routine outlives the call that started it.
Routine GunCycleBoss::Volleys(int count, float gap, std::function<void(int)> volley) {
    for (int i = 0; i < count; ++i) {
        if (i > 0) co_await Seconds(gap);
        volley(i);
    }
}

void GunCycleBoss::Sweep(Vec2 muzzle, float gap, const Round& round) {
    // The 25 shots, ten degrees apart, run from 230 to 470, which is 110 again.
    Repeat(25, gap, [=, this](int i) { Shoot(muzzle, 230.f + 10.f * float(i), round); });
}

void GunCycleBoss::AimedBurst(const std::vector<Vec2>& muzzles, int count, float gap, const Round& round) {
    for (const Vec2 muzzle : muzzles) {
        Repeat(count, gap, [=, this, angle = AimFrom(muzzle)](int) { Shoot(muzzle, angle, round); });
    }
}

float GunCycleBoss::AimFrom(Vec2 muzzle) const {
    const Vec2 way = FighterPosition() - (object.Position() + muzzle);
    // A fighter at (1, -1) from the muzzle gives 270 + 45 = 315, down-right; one at (1, 1) gives
    // 225. No distance at all would be 0 / 0, so it counts as straight down.
    return way == Vec2{} ? kDown : kDown + Degrees(std::atan(-way.x / way.y));
}

}  // namespace hf
