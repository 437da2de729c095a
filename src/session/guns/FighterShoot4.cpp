/*
 * Fire runs three separate timers: the bomb, the missiles and the centre shot. The bomb's timer
 * starts a tween that grows Tukhi for the same five seconds, and the end of that tween launches
 * the bomb. TurnOffFire ends the tween early, which launches it at once.
 */
#include "session/guns/FighterShoot4.h"

#include "session/fighter/InfoFighter.h"

namespace hf {
namespace {

constexpr float kChargeSeconds = 5.f, kChargedScale = 2.f;
constexpr float kBombSpeed = 4.f, kBurstFactorPerLevel = 10.f;
constexpr int kLastLevelWithTwoMissiles = 7;

}  // namespace

void FighterShoot4::AddBullet(int amountBullet) {
    sodan = amountBullet;
    Tukhi->SetActive(false);
    // Kept until the next AddBullet, so a change of skin during fire has no effect on the bomb
    // before then.
    isSkin = WearsSkin(idFighter);
    IsFire = true;
}

void FighterShoot4::TurnOffFire() {
    IsFire = false;
    charge.Kill(true);
}

void FighterShoot4::Fire() {
    if (isSkin && prefabInstanVipInstant && Due(Stream::Bomb, kChargeSeconds)) ChargeBomb();

    // The table is read before Due can refuse level 0, so it needs an entry for that level too.
    if (Due(Stream::Side, FireRateNext.at(sodan))) {
        LaunchMissile(*right1, 30);
        LaunchMissile(*left1, 150);
        if (sodan > kLastLevelWithTwoMissiles) {
            LaunchMissile(*right2, -30);
            LaunchMissile(*left2, -150);
        }
    }

    // Level 1 fires at the plain `fireRate`. With the default values, level 15 comes down to 0.25
    // - 0.14 = 0.11 s.
    if (Due(Stream::Main, fireRate - FireRateMinus * float(sodan - 1))) {
        BuletPlayerController& shot = Load(object.Position(), DameMid.at(sodan));
        shot.SetGocSpeed(0.f, speed);
        Launch(shot);
    }
}

void FighterShoot4::ChargeBomb() {
    // The last charge ends in this very frame, if it has not yet.
    charge.Kill(true);
    Tukhi->SetActive(true).SetScale(0.f);
    charge = Tween::Scale(*Tukhi, kChargedScale, kChargeSeconds).OnComplete(this, [this] { LaunchBomb(); });
}

void FighterShoot4::LaunchBomb() const {
    Tukhi->SetScale(0.f);
    // The closing preview has hidden the ship and dropped its list of shots: nothing would stop the bomb.
    if (!object.IsActiveInHierarchy()) return;
    BuletPlayerController& bomb = Spawn(prefabInstanVipInstant, mid->Position());
    bomb.SetGocSpeed(0.f, kBombSpeed, {.startScale = scale});
    Launch(bomb);
    // Uses the level at launch, not the one at which the charge began: 150 at level 15, and 0 at
    // level 0.
    bomb.AddHeSoDameOverlap(float(sodan) * kBurstFactorPerLevel);
}

void FighterShoot4::LaunchMissile(const Object& from, int heading) const {
    BuletPlayerController& missile = LoadMissile(prefabFindEnemy, from);
    missile.gocbay = heading;
    Launch(missile);
}

}  // namespace hf
