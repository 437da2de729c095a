#pragma once

#include "engine/contacts/Collider.h"
#include "engine/draw/Picture.h"
#include "engine/scene/Template.h"
#include "session/IMethorInGame.h"

namespace hf {

class Body;
class InfoWave;
class ReciclePartical;
class Sprite;
class Trail;

// Straight, homing, or with no movement of its own.
enum class TypeMoveOfBulletPlayer { duongthang, danduoi, danset };
// `overlap` bursts on impact, and hurts all around it.
enum class TypeBullet { normal, overlap };

// What a straight bullet gains each second, and its size at the start.
struct BulletGrowth {
    float speedGain = 0.f;
    float startScale = 1.f;
    float scaleGain = 0.f;
};

// A shot of the player's. It works out its damage at the launch, and deals it to the first enemy that it crosses.
class BuletPlayerController : public Component, public IMethorInGame {
public:
    struct Look {
        Picture plain, skin;
    };

    TypeMoveOfBulletPlayer movement = TypeMoveOfBulletPlayer::duongthang;
    TypeBullet hitKind = TypeBullet::normal;
    LayerMask colliderMask = 0;
    int idFighter = 0;
    // The factors on the damage: with the skin, without it, and of this one shot.
    float heSoDameSkin = 1.f, hesodameSkin = 1.f, hesoDameTangdan = 1.f;

    Ref<Sprite> myrender;
    // `isNo5Phu` picks the side shot's look for one launch.
    Look look, sideLook;
    bool isNo5Phu = false;
    // The trail, if there is one.
    Ref<Trail> traiBullet;
    // The hit spark, if there is one.
    Template<ReciclePartical> prefabReciclePartical;

    // Homing: the wave whose enemies it chases, its heading in degrees from its own right, its turn gain and speed.
    Ref<InfoWave> EnemyLevel12Controll;
    Ref<Body> rb;
    int gocbay = 90;
    float velospeed = 600.f, velo = 15.f;

    // The burst: its radius, and the strength and duration of the camera's shake.
    float bankinh = 1.5f, SucManh = 0.2f, thoiGian = 0.01f;

    // The damage of a hit.
    float damemage = 0.f;

    void SetInfoBullet(int fighter, float factorWithoutSkin);
    // Aims it, in degrees from straight up towards the right.
    void SetGocSpeed(float angle, float startSpeed);
    void SetGocSpeed(float angle, float startSpeed, const BulletGrowth& gains);
    // Multiplies the damage of this flight's burst.
    void AddHeSoDameOverlap(float factor) { heSoOverlap *= factor; }

    void RunIMethorInGame() override;
    void Stop() override;
    void OnUpdate() override;

private:
    void SetDamage();
    void ShowLook();
    void Raycasting();
    void Overlapthis() const;
    void UpdateMove();
    void UpdateFindAndKill();
    void SteerTowards(Vec2 target) const;

    Vec2 direction{0.f, 1.f};
    float speed = 0.f;
    BulletGrowth growth;
    float age = 0.f;
    float timeToLive = 1.5f;
    float heSoOverlap = 1.f;
    // Cleared for good when it finds the wave empty.
    bool isFindEnemy = true;
    bool flying = false;
};

}  // namespace hf
