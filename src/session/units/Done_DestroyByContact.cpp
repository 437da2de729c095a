/*
 * Carries a unit from its setup to its removal. The spawner gives it hit points and a present,
 * RunIMethorInGame puts it in play, and TakeDamage lowers the hit points and ends in the check for
 * death. Huy removes it without a reward. It goes through Stop, which acts once for each
 * RunIMethorInGame and, by way of LeaveWave, takes the unit off the wave's list and reports that
 * to the wave manager. A boss starts with its colliders off and gets them with its hit points in
 * SetHealthToBoss.
 */
#include "session/units/Done_DestroyByContact.h"

#include <spdlog/spdlog.h>

#include "bosses/BaseBoss.h"
#include "bosses/Controler_heart_image.h"
#include "bosses/Infomation_of_boss.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/state/SessionState.h"
#include "engine/base/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/patterns/PatternBullet.h"
#include "engine/rig/Rig.h"
#include "session/Done_GameController.h"
#include "session/SessionSounds.h"
#include "session/Tags.h"
#include "session/fighter/PlayerTranformPosition.h"
#include "session/units/DropRoll.h"
#include "session/units/FindAndFly2.h"
#include "session/units/MoveInLine.h"
#include "waves/InfoWave.h"
#include "waves/WaveManager.h"

namespace hf {
namespace {

constexpr float kHitRadius = 0.2f, kHeavyHitRadius = 0.6f;

// This fighter's hits come too fast for one voice.
constexpr int kFighterWithHitSound = 3;

void PlayHitSound() {
    // Uses the first of the two sounds that is not playing. While both are, a hit stays silent
    // rather than starting one again.
    for (const int sound : {Sfx::kHeavyHit, Sfx::kHeavyHitEcho}) {
        if (!Sounds().GetisPlaySound(sound)) return Sounds().PlaySound(sound);
    }
}

}  // namespace

void Done_DestroyByContact::OnCreate() {
    Electric::OnCreate();
    if (!phatnoRecicle && isCanBeDead) spdlog::warn("{} has no explosion, so it cannot die", object.Describe());
    if (!Mycollider2D) Mycollider2D = object.Find<Collider>();
    if (isEnemy) return;
    moveIn = object.Find<MoveInLine>();
    sprite = object.Find<Sprite>();
}

// --- Setting up

void Done_DestroyByContact::Translate_heart(float health, float chickHealth, bool isType30) {
    currentHealth = OriginalHealth = health;
    chick.HealthOfEgg = chickHealth;
    ShowHealthBar(isType30);
    if (isType30) FillHealthBar();
    if (circle && isEnemy) circle->radius = isType30 ? kHeavyHitRadius : kHitRadius;
}

void Done_DestroyByContact::SetHealthToBoss(float mau) {
    // Hit points come before the collider, so that the first hit counts against the boss's own
    // total and not against kFullHealth.
    currentHealth = OriginalHealth = mau;
    FillHealthBar();
    SetToMyColider(true);
    ShowHealthBar(true);
}

void Done_DestroyByContact::Translate_Present(const std::vector<float>& table, float chance) {
    xacSuatRaQua = chance;
    DropOdds odds{table, chance, {}};
    // The unit's own share of power and bullet levels counts only under the new odds and outside
    // endless mode; otherwise the empty default stays.
    if (controller->isNewProbability && !Playing(PlayType::kEndless)) odds.xacSuatRaBP = xacSuatRaBP;
    type_of_present = TinhXacSuat(odds, type_of_present, Random::game);
}

void Done_DestroyByContact::SetSpriteRenderer(Picture picture) const {
    if (sprite) sprite->picture = picture;
}

void Done_DestroyByContact::SetToMyColider(bool isEnable) const {
    Mycollider2D->SetEnabled(isEnable);
    if (targetCollider) targetCollider->SetEnabled(isEnable);
}

void Done_DestroyByContact::FillHealthBar() {
    if (!controler_heart) return;
    if (!controler_heart->done) controler_heart->done = this;
    controler_heart->Set();
}

void Done_DestroyByContact::ShowHealthBar(bool shown) const {
    if (controler_heart) controler_heart->object.Parent()->Parent()->SetActive(shown);
}

// --- In play

void Done_DestroyByContact::RunIMethorInGame() {
    CanbeStop = true;
    // A boss cannot be touched until its behaviour has given it hit points.
    SetToMyColider(!isBoss);
    if (isBoss) {
        ShowHealthBar(false);
        if (myInfoBoss) myInfoBoss->RunIMethorInGame();
    }
    if (findAndFly2 && isChickenChase && !isTrungGaLon) findAndFly2->RunIMethorInGame();
}

void Done_DestroyByContact::RunMethorBoss() const {
    methorBoss->controller = controller;
    methorBoss->RunIMethorInGame();
}

void Done_DestroyByContact::OnTrigger(Collider& other) {
    PlayerDie(other);
    const std::string& touched = other.object.tag;
    if (touched == Tag::kDestroy || (touched == Tag::kShield && object.tag == Tag::kEnemyShot)) Huy();
}

void Done_DestroyByContact::TakeDamage(float dame) {
    Flinch();
    // Hit points drop only while the fighter is active and the game is running. The flinch, the
    // sound and the provoking of a diver happen either way.
    if (PlayerTranformPosition::Current->isActive() && controller->Game_state) currentHealth -= dame;
    if (controler_heart && controler_heart->object.IsActive()) {
        if (!controler_heart->done) controler_heart->done = this;
        controler_heart->SetHealthOnCollision(currentHealth);
    }
    if (controller->typeFighter == kFighterWithHitSound) PlayHitSound();
    if (findAndFly2 && isChickenChase && !isTrungGaLon) findAndFly2->Provoke();
    // Comes last because the unit may die here, and the steps above still use its parts.
    BreakGameObject();
}

void Done_DestroyByContact::Flinch() const {
    // Only a resting unit changes its animation, so a hit does not break off another one. Failing
    // that, a unit with a sprite flashes, fading from 0.5 to 0 in 0.12 seconds.
    if (skeletonEnemy && skeletonEnemy->Animation() == "idle" && skeletonEnemy->HasAnimation("idle2")) {
        skeletonEnemy->Play("idle2", true);
    } else if (sprite) {
        Sprite& lit = *sprite;
        Tween::Value(lit, 0.5f, 0.f, 0.12f, [&lit](float flash) { lit.flash = flash; });
    }
}

// --- Leaving play

void Done_DestroyByContact::Huy() {
    if (!isCanBeDead) return;
    // So that a second hit of this frame cannot kill it again.
    currentHealth = OriginalHealth = kFullHealth;
    Stop();
    // Stop may have destroyed a boss through LeaveWave, and then there is nothing more to look up
    // or recycle.
    if (object.IsDestroyed()) return;
    if (auto* bullet = object.Find<PatternBullet>()) {
        bullet->Release();
    } else if (ISENEMY) {
        Tween::KillAllOf(object);
        // For a unit of the wave this is the second time, which destroys it: the next starts from the template.
        Pool::Recycle(object);
    }
}

void Done_DestroyByContact::Stop() {
    // A unit that was not put in play, or has been stopped already, ends here. Without this, Huy
    // after an earlier Stop would run the whole shutdown twice.
    if (!std::exchange(CanbeStop, false)) return;
    // A recycled object must not begin its next life as an egg or a diver.
    isnhim = isTrungGaLon = isChickenChase = false;
    SwitchBeamOff();
    if (findAndFly2) findAndFly2->Stop();
    if (isBoss) {
        if (myInfoBoss) myInfoBoss->Stop();
        if (methorBoss) methorBoss->Stop();
    }
    if (isBoss || Pool::IsSpawned(object)) LeaveWave();
}

void Done_DestroyByContact::LeaveWave() {
    WaveManager& waves = *WaveManager::Current;
    // A unit that is not on the list leaves the wave's count alone, and its object is left to the
    // caller.
    if (std::erase(waves.infoWave->ListDone, Ref<Done_DestroyByContact>(this)) == 0) return;
    if (!isBoss) waves.infoWave->RefreshCountListDone();
    // Told only after the erase, so that the list is already without this unit if the next wave or
    // the victory starts from here.
    waves.TruEnemy();
    // A boss is not pooled, so its object is destroyed; other units go back to the pool.
    isBoss ? object.Destroy() : Pool::Recycle(object);
}

}  // namespace hf
