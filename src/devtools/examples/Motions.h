#pragma once

#include <vector>

#include "engine/contacts/Body.h"
#include "engine/scene/Object.h"

// Trials of ways to move things.
namespace hf::examples {

// Slides from `minimum` to `maximum` in two seconds, over and over.
struct Marth_Left : Component {
    float minimum = -1.f, maximum = 1.f, t = 0.f;
    void OnUpdate() override;
};

// Keeps `Enemy` opposite `Player`.
struct SamePosition : Component {
    Ref<Object> Enemy, Player;
    Vec2 position{};
    void Up() const { Player->Translate({0.f, 1.f}); }
    void Down() const { Player->Translate({0.f, -1.f}); }
    void OnUpdate() override;
};

// Sways a group by the amplitude `Biendo`, and sends a member out and back.
struct StudyTween : Component {
    Ref<Object> Group, Enemy;
    float Speed = 1.f, Biendo = 1.f, t1 = 1.f, t2 = 1.f;
    void OnEnable() override;
    void OnUpdate() override;
    void NewTween() const { Move(t1, t2, 1); }
    void Move(float out, float back, int n) const;

private:
    float xGroup = 0.f, x = 0.f;
    std::vector<Vec2> x0;
};

// Spirals out from its start. `cuoicung` is the goal, which gives the spiral's radius and turn.
struct TEST1 : Component {
    Ref<Object> cuoicung;
    float speed = 1.f;
    void OnStart() override;
    void OnUpdate() override;

private:
    // The start, and the point on the circle that it moves away from.
    Vec2 mytran{}, duongtron{};
    // The circle's radius, and the turn in degrees.
    float bankinh = 0.f, gocquay = 0.f;
    float timer = 0.f;
};

// A body to drag and throw.
struct exampleKnife : Component {
    float speed = 1.f;
    // Set one for a single push, or a single spin.
    bool isMove = false, isRotate = false;
    void OnStart() override { Knife = object.Get<Body>(); }
    void OnUpdate() override;

private:
    Ref<Body> Knife;
    Vec2 Start_{};
};

// The start of a homing shot: so far it can only stop its spin.
struct Find_kill_fix : Component {
    Ref<Body> rb;
    void Free_Move() const { rb->angularVelocity = 0.f; }
};

}  // namespace hf::examples
