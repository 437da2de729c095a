/*
 * Spawns rocks or hens on a timer and reports the end of the wave. `OnUpdate` runs through a
 * warm-up, the stream itself and a wait for the last units; `Fire0` places and equips one unit.
 * The units hang under the first anchor of `infoWave` and are entered in its live list, and that
 * list running empty is what ends the wave. `RunIMethorInGame` must come first, as it builds the
 * drop table and resets the timers.
 */
#include "waves/InstantiateMeteorite.h"

#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "session/Done_GameController.h"
#include "session/units/Done_DestroyByContact.h"
#include "session/units/MoveInLine.h"
#include "waves/InfoWave.h"
#include "waves/WaveManager.h"
#include "waves/looks/EnemyLooks.h"

namespace hf {
namespace {

constexpr int kSpawnPoints = 20;
constexpr int kLinkedHens = 3;

float ScreenShape() { return Done_GameController::heSoTiLeManHinh; }

// The egg gun, with a wait of its own before the first egg.
EggGunSettings Staggered(EggGunSettings gun) {
    gun.timeTobeginFire = Random::Range(0.f, 1.f);
    return gun;
}

}  // namespace

void InstantiateMeteorite::SetAnimationMeteorite(int Level) {
    // The wave number counts from 1, the looks from 0. If nothing is found, the look of the
    // earlier wave stays.
    const int wave = WaveManager::Current->noOfWaveOfThisLevel - 1;
    if (const XEPCHUAN* looks = infoWave->setAnimEnemyByLevelCampaignByLevelCampaign->Find(Level, wave))
        SetColor = looks->SetToMeteorite;
}

void InstantiateMeteorite::RunIMethorInGame() {
    PrepareWave();
    CountDown = CountDown2 = 0.f;
    timeLeft = kStreamTime;
    isRunUpdate = true;
    // Handles left over from an earlier wave would keep the list from running empty and hold up
    // the next wave.
    infoWave->ListDone.clear();
}

void InstantiateMeteorite::OnUpdate() {
    // No timer advances while the fighter is away, so the stream loses none of its twenty seconds.
    if (!isRunUpdate || !player || !player->IsActiveInHierarchy()) return;
    if (CountDown2 < kWarmUp) {
        CountDown2 += Time::Delta();
        return;
    }
    timeLeft -= Time::Delta();
    if (timeLeft < 0.f) {
        // Nothing in this method clears `isRunUpdate`, so the request goes out each frame while
        // the list is empty, until `Stop` is called.
        if (infoWave->ListDone.empty()) WaveManager::Current->SetNextWaveMeteorite();
        return;
    }
    CountDown += Time::Delta();
    if (CountDown <= fireRate) return;
    // The surplus over `fireRate` is dropped, so a long frame brings one spawn and not several to
    // catch up.
    CountDown = 0.f;
    const int units = !isRock && Electric == 1 ? kLinkedHens : 1;
    for (int i = 0; i < units; ++i) Fire0();
}

void InstantiateMeteorite::Fire0() {
    const Vec2 point = DrawSpawnPoint();
    Done_DestroyByContact& unit = isRock ? SpawnRock(point) : SpawnHen(point);
    unit.controller = controller;
    unit.object.SetParent(infoWave->groupenemy[0].Get());
    unit.SetElectric(Electric);
    RollDrop(unit);

    // From its second unit on, a slanting stream is much flatter than its record says.
    const float slant = speedy * Screen::Height() / Screen::Width();
    // With a `speedy` of -2 on a screen of 1080 by 1920, `slant` is about -3.56: a leftward stream
    // gets -3.56, a rightward one 3.56. The unit just spawned already has its speed, and a
    // `speedx` of 0 stays 0.
    if (speedx < 0.f) speedx = slant;
    if (speedx > 0.f) speedx = -slant;

    infoWave->ListDone.emplace_back(unit);
    controller->Launch(unit);
}

// A row along the top edge, or a slanting line beyond the side from which the stream comes.
Vec2 InstantiateMeteorite::DrawSpawnPoint() const {
    const float c = ScreenShape();
    const auto i = float(Random::Range(0, kSpawnPoints));
    // For a screen factor of 1, the row runs from -2.8 to 2.52 in steps of 0.28.
    if (speedx == 0.f) return {-2.8f * c + 0.28f * c * i, 5.f};
    // A stream that flies left starts beyond the right edge, and the other way round. With a
    // factor of 1, the points run from 2.8 out to 8.12 sideways, while their height falls from
    // about 8.14 to -1.36.
    const float side = speedx < 0.f ? 1.f : -1.f;
    return {side * (2.8f * c + 0.28f * c * i), 5.f + (5.6f * c) * (5.6f * c) / 10.f - 0.5f * i};
}

Done_DestroyByContact& InstantiateMeteorite::SpawnRock(Vec2 point) {
    const Picture picture = anh[Random::Range(0, int(anh.size()))];
    Done_DestroyByContact& rock = DoneEnemy[0].Spawn(point);
    if (picture) rock.SetSpriteRenderer(picture);

    // One draw decides size, speed and toughness together. With 2, a rock of 50 hit points gets
    // 100 at a screen factor of 1, flies at half speed and is scaled to 1.6. The range must stay
    // above 0, because the speed is divided by it.
    const float k1 = Random::Range(kmin, kmax);
    rock.moveIn->ControlSpeed(speedx / k1, speedy / k1);
    rock.Translate_heart(k1 * float(health_of_rock) / ScreenShape(), 0.f, false);
    rock.object.SetScale(0.8f * k1);
    if (rock.object.ChildCount() > 0) rock.object.Child(0).SetScale(1.2f * k1);
    return rock;
}

Done_DestroyByContact& InstantiateMeteorite::SpawnHen(Vec2 point) {
    if (Electric == 1) {
        // Linked hens ignore the drawn point. `count` runs through 0, 1 and 2, which at a screen
        // factor of 1 puts them at -2.5, 0 and 2.5 along the top edge, and then returns to 0 for
        // the next three.
        point = {2.5f * ScreenShape() * float(count - 1), 5.f};
        count = (count + 1) % kLinkedHens;
    }
    Done_DestroyByContact& hen = DoneEnemy[1].Spawn(point);
    hen.object.SetScale(WaveManager::scaleEnemyBasic * 0.8f * ScreenShape());
    hen.moveIn->ControlSpeed(speedx, speedy);
    if (isEgg) {
        ArmEgg(hen);
    } else {
        ArmHen(hen);
    }
    Dress(hen, SetColor, infoWave->egg_example);
    return hen;
}

// Unlike those of a formation, these eggs fire before they hatch, unless their gun is the rays.
void InstantiateMeteorite::ArmEgg(Done_DestroyByContact& egg) const {
    egg.Translate_heart(float(HealthOfEgg), float(health_of_rock - HealthOfEgg), false);
    egg.SetupEgg(bulletChase);
    if (PrepareGun(egg)) {
        if (bulletChase == GunKind::kRays) {
            egg.nhieutia(mutibullet);
        } else {
            ArmGun(egg, bulletChase, Staggered(eggs));
        }
        // The second call draws a new wait, so the chick's first egg isn't tied to the timing of
        // the egg's own gun.
        if (bulletChase == GunKind::kEggs) egg.Setup(Staggered(eggs));
    }
    if (isfindPlayer) {
        egg.isChickenChase = true;
        egg.SetUp(dive);
    }
}

// Where the wave asks for rays, half of the hens lay eggs instead.
void InstantiateMeteorite::ArmHen(Done_DestroyByContact& hen) const {
    hen.Translate_heart(float(health_of_rock), float(HealthOfEgg), false);
    if (!PrepareGun(hen)) return;
    // The range excludes its upper end, so the draw is 0 or 1. It is made only for rays; other
    // guns stay as the wave sets them.
    const bool laysInstead = bulletChase == GunKind::kRays && Random::Range(0, 2) == 1;
    ArmGun(hen, laysInstead ? GunKind::kEggs : bulletChase, Staggered(eggs));
}

}  // namespace hf
