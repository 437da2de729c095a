#pragma once

#include <array>

#include "engine/draw/Picture.h"
#include "engine/scene/Template.h"
#include "waves/UnitSpawner.h"
#include "waves/looks/Point_Instantiate.h"

namespace hf {

class InfoWave;

// Streams rocks or hens across the screen for twenty seconds, and asks for the next wave when the last has gone.
class InstantiateMeteorite : public UnitSpawner {
public:
    static constexpr float kWarmUp = 1.f;
    static constexpr float kStreamTime = 20.f;

    // --- Set by the scene

    // The rock, and the hen.
    std::array<Template<Done_DestroyByContact>, 2> DoneEnemy;
    // The rocks' pictures.
    std::array<Picture, 3> anh;
    // Its live list counts the stream's units too.
    Ref<InfoWave> infoWave;
    // The stream stands still while the fighter is away.
    Ref<Object> player;

    // --- Set for each wave

    bool isRock = false;
    // The hit points of a rock of size 1, of a hen, or of egg and chick together.
    int health_of_rock = 0;
    // Seconds between two spawns.
    float fireRate = 0.f;
    // The range of a rock's size, which scales its hit points and divides its speed.
    float kmin = 1.f, kmax = 1.f;
    float speedx = 0.f, speedy = 0.f;
    // With 1, hens come in threes that a beam links.
    int Electric = 1;
    // The hens' look.
    Point_Instantiate SetColor;

    bool isRunUpdate = false;

    // Takes the look that this wave of a level names.
    void SetAnimationMeteorite(int Level);
    void RunIMethorInGame() override;
    void Stop() override { isRunUpdate = false; }
    void OnUpdate() override;

private:
    void Fire0();
    Vec2 DrawSpawnPoint() const;
    Done_DestroyByContact& SpawnRock(Vec2 point);
    Done_DestroyByContact& SpawnHen(Vec2 point);
    void ArmEgg(Done_DestroyByContact& egg) const;
    void ArmHen(Done_DestroyByContact& hen) const;

    float timeLeft = 0.f;
    // The time since the last spawn, and that spent warming up.
    float CountDown = 0.f, CountDown2 = 0.f;
    // The place of the next hen of a linked three.
    int count = 0;
};

}  // namespace hf
