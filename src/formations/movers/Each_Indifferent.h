#pragma once

#include <vector>

#include "engine/draw/Picture.h"
#include "engine/scene/Template.h"

namespace hf {

// One piece of a falling assembly, with a motion of its own.
class Childr : public Component {
public:
    enum Motion { kStill, kSpin, kSlide, kSlideAndSpin, kBob };

    int typeOfMove = kStill;
    float speedRotate = 0.f;

    void TurnOnRotate(int motion, float speed);

    void OnUpdate() override;
    void OnDisable() override;

private:
    // The angle of the spin.
    float z = 0.f;
};

// How one piece looks, where it sits, and its `Childr::Motion`.
struct Type_Move_Indifferent {
    Vec2 Trans{};
    float Euler = 0.f;
    int Type = Childr::kStill;
    float Speed = 0.f;
    Picture sprite;
    Vec2 Scale{1.f, 1.f};
};

// A falling assembly of pieces.
class Each_Indifferent : public Component {
public:
    // The piece: a sprite with a `Childr`.
    Template<> Border;
    std::vector<Type_Move_Indifferent> MyType, TypeMove;
    // True: the pieces come from the pool, and go back with the assembly when its time is up. False: they are its
    // children, with those of `TypeMove` from the third on.
    bool isRecicle = true;

    // Builds the pieces, and lets the assembly fall 4 units in `FireRate` seconds, for five times as long.
    void SpawBorder(float FireRate);

    void OnEnable() override;
    void OnUpdate() override;

private:
    void BuildPieces();

    float Speedy = 0.f;
    float OldTimeToLive = 10.f;
};

}  // namespace hf
