#pragma once

#include <array>

#include "session/guns/BuletPlayerController.h"
#include "session/guns/MainShoot.h"

namespace hf {

class Sprite;

// What the six guns that fire bullets share: the level, the timers, the muzzle flash and the launch.
class BulletGun : public MainShoot {
public:
    Template<BuletPlayerController> prefab;
    // The muzzle flash, and its pictures without and with the skin. It takes the fighter's colour when shown.
    Ref<Sprite> loesang;
    BuletPlayerController::Look flashLook;
    // The factor on the damage while no skin is worn.
    float DameSkin = 1.f;
    // Seconds between volleys, and how much less at each level for the guns that speed up.
    float fireRate = 0.25f, FireRateMinus = 0.01f;
    float speed = 10.f;
    // The bullets' size, fitted to the screen on the first frame. `growth.startScale` is a factor on it.
    float scale = 1.f;
    BulletGrowth growth;

    void TurnOffFire() override { IsFire = false; }
    void AddBullet(int amountBullet) override;
    void pow() override { AddBullet(powerLevel); }

    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

protected:
    // A gun has up to three streams of fire, each with its own timer.
    enum class Stream { Main, Side, Bomb };

    explicit BulletGun(int levelInPowerMode) : powerLevel(levelInPowerMode) {}

    // Called on every frame of firing.
    virtual void Fire() = 0;

    // Runs a stream's timer for this frame. True when it has passed `interval`; it then starts again from 0.
    bool Due(Stream stream, float interval);
    // Shows the muzzle flash for a moment.
    void Loesang();

    // A bullet of the main kind, and a missile that chases the wave. Aim either, and then launch it.
    BuletPlayerController& Load(Vec2 position, float damageFactor = 1.f, float rotation = 0.f) const;
    static BuletPlayerController& LoadMissile(const Template<BuletPlayerController>& missile, const Object& from);
    static BuletPlayerController& Spawn(const Template<BuletPlayerController>& kind, Vec2 position,
                                        float rotation = 0.f);
    static void Launch(BuletPlayerController& bullet);
    // Loads, aims and launches a bullet that grows as it flies.
    void FireGrowing(Vec2 offset, float angle, float rotation, float damageFactor = 1.f) const;

    // The bullet level.
    int sodan = 0;
    bool IsFire = false;

private:
    const int powerLevel;
    std::array<float, 3> timers{};
    float flashAge = 0.f;
};

}  // namespace hf
