/*
 * Carries a gun from a level to launched bullets. AddBullet sets the level and the firing flag.
 * While firing is on and not held, OnUpdate calls the derived gun's Fire on every frame, and Fire
 * asks Due whether a stream's interval has passed. Load and LoadMissile only spawn a bullet and
 * give it its data, so the caller must still aim it and pass it to Launch.
 */
#include "session/guns/BulletGun.h"

#include "engine/draw/Sprite.h"
#include "session/Done_GameController.h"
#include "session/fighter/FighterData.h"
#include "session/guns/ManageObjectPoolPlayer.h"
#include "waves/WaveManager.h"

namespace hf {
namespace {

constexpr float kFlashSeconds = 0.04f;

}  // namespace

void BulletGun::AddBullet(int amountBullet) {
    sodan = amountBullet;
    IsFire = amountBullet != 0;
}

// Multiplies in place, so a second call would fit the bullets to the screen twice.
void BulletGun::OnStart() { scale *= Done_GameController::heSoTiLeManHinh; }

void BulletGun::OnUpdate() {
    if (IsFire && !ManageObjectPoolPlayer::holdsFire) Fire();

    // This goes on after the firing has stopped, or the last flash would stay.
    if (!loesang || !loesang->object.IsActive()) return;
    flashAge += Time::Delta();
    if (flashAge > kFlashSeconds) {
        flashAge = 0.f;
        loesang->object.SetActive(false);
    }
}

void BulletGun::OnDisable() {
    // A gun that is enabled again waits a full interval before its first volley.
    timers = {};
    sodan = 0;
}

bool BulletGun::Due(Stream stream, float interval) {
    // At level 0 the main and side timers stand still, so no volley is saved up for the next
    // level.
    if (sodan == 0 && stream != Stream::Bomb) return false;
    float& timer = timers.at(std::size_t(stream));
    timer += Time::Delta();
    if (timer <= interval) return false;
    // The excess is dropped, so a stream fires at most once a frame. With an interval of 0.25 s
    // and frames of 0.1 s, it fires at 0.3 s.
    timer = 0.f;
    return true;
}

void BulletGun::Loesang() {
    loesang->object.SetActive(true);
    if (!flashLook.plain || !FighterData::Current) return;
    const bool skinned = WearsSkin(idFighter);
    loesang->picture = skinned ? flashLook.skin : flashLook.plain;
    loesang->color = FighterData::Current->arrInfoFighter.at(idFighter).Colour(skinned);
}

BuletPlayerController& BulletGun::Spawn(const Template<BuletPlayerController>& kind, Vec2 position, float rotation) {
    return kind.Spawn(position, rotation, &Done_GameController::Current->object);
}

BuletPlayerController& BulletGun::Load(Vec2 position, float damageFactor, float rotation) const {
    BuletPlayerController& bullet = Spawn(prefab, position, rotation);
    bullet.SetInfoBullet(idFighter, DameSkin);
    bullet.hesoDameTangdan = damageFactor;
    return bullet;
}

BuletPlayerController& BulletGun::LoadMissile(const Template<BuletPlayerController>& missile, const Object& from) {
    BuletPlayerController& bullet = Spawn(missile, from.Position());
    // Without a wave manager the missile's wave is left as it was.
    if (WaveManager::Current) bullet.EnemyLevel12Controll = WaveManager::Current->infoWave;
    return bullet;
}

void BulletGun::Launch(BuletPlayerController& bullet) { Done_GameController::Current->Launch(bullet); }

void BulletGun::FireGrowing(Vec2 offset, float angle, float rotation, float damageFactor) const {
    BuletPlayerController& bullet = Load(object.Position() + offset, damageFactor, rotation);
    bullet.SetGocSpeed(angle, speed, {growth.speedGain, scale * growth.startScale, growth.scaleGain});
    Launch(bullet);
}

}  // namespace hf
