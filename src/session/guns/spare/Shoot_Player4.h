#pragma once

#include "engine/scene/Template.h"
#include "session/guns/Turn_Off_Fire.h"

namespace hf {

class AudioSource;
class MoveInLine;

// Builds a ring of bullets around its object.
class Setposition : public Component {
public:
    Template<> bulet;
    // The radius, in the object's units.
    int R = 30;

    void Instan(int Soluong);
};

// A gun that fires up to three rings of bullets at a time. No fighter carries it at present.
class Shoot_Player4 : public Component, public Turn_Off_Fire {
public:
    Ref<AudioSource> sound;
    // One ring, whose first child has a `Setposition`; and the parent of those in flight.
    Template<MoveInLine> dan_mid;
    Ref<Object> chuadan;
    // The wait before the first volley, and between two.
    float delay = 0.f, fireRate = 0.5f;
    float speed = 4.f;

    // Level 0 stops it. A level above the highest fires the highest.
    void AddBullet(int amountBullet) override;
    void pow() override;
    void TurnOffFire() override {}

private:
    // The bullets in each of the two outer rings, and in the middle one.
    struct Volley {
        int sides, centre;
    };

    void Repeat(Volley volley);
    void Group(float speedx, int bullets) const;
};

}  // namespace hf
