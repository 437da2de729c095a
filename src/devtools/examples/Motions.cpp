/*
 * Moves objects in several ways: by setting a position worked out from the clock, by tweens, and
 * by impulses on a body. The first-frame and enabling steps record the home positions that later
 * updates measure from, so moving an object by other means in between does not shift its path.
 */
#include "devtools/examples/Motions.h"

#include <utility>

#include "engine/base/Time.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"

namespace hf::examples {

void Marth_Left::OnUpdate() {
    object.SetPosition({hf::Lerp(minimum, maximum, t), 0.f});
    t += Time::Delta() * 0.5f;
    if (t > 1.f) t = 0.f;
}

void SamePosition::OnUpdate() {
    // Mirrors through the origin: a player at (2, 1) puts the enemy at (-2, -1).
    position = -Player->Position();
    Enemy->SetPosition(position);
}

void StudyTween::OnEnable() {
    xGroup = Group->Position().x;
    x0.clear();
    // `Move` looks these up by child index, so a child added later has no home here and `at`
    // throws for it.
    for (const Object* child : Group->Children()) x0.push_back(child->LocalPosition());
}

void StudyTween::OnUpdate() {
    x += Time::Delta() * Speed;
    if (Enemy->IsActive()) Group->SetPosition({xGroup + Biendo * std::cos(x), Group->Position().y});
}

void StudyTween::Move(float out, float back, int n) const {
    Object& member = Group->Child(n);
    Tween::Move(member, {0.f, 3.f}, out);
    // Waits until the way out is over: with `out` and `back` at 1, the trip takes 2 seconds. The
    // way back is local, so the member finds its place although the group has swayed on.
    Tween::MoveLocal(member, x0.at(std::size_t(n)), back).Delay(out);
}

void TEST1::OnStart() {
    mytran = object.Position();
    const Vec2 toMirror = mytran - cuoicung->Position();
    bankinh = glm::length(toMirror);
    // The point starts straight above, so the first movement is straight down.
    duongtron = mytran + Vec2{0.f, bankinh};
    gocquay = std::abs(AngleBetween(90.f, AngleOf(toMirror)));
}

void TEST1::OnUpdate() {
    timer += Time::Delta();
    object.SetPosition(mytran + Normalized(mytran - duongtron) * timer * speed);
    // With the goal at the start there is no radius to divide by, and the point stays where it is.
    if (bankinh == 0.f) return;
    const float turn = speed * timer * gocquay / (bankinh * 58.f);
    duongtron = mytran + bankinh * Vec2{-std::sin(turn), std::cos(turn)};
}

void exampleKnife::OnUpdate() {
    // Reading the flag also clears it, so one request gives one push.
    if (std::exchange(isMove, false)) Knife->AddImpulse({0.f, speed});
    if (std::exchange(isRotate, false)) Knife->AddSpinImpulse(speed);
    if (Input::Touches().empty()) return;

    const Touch& touch = Input::Touches().front();
    const Vec2 pointer = Camera::ToWorld(touch.position);
    if (touch.phase == TouchPhase::Began) {
        Knife->Sleep();
        Start_ = pointer;
    }
    object.SetPosition(pointer);
    if (touch.phase != TouchPhase::Ended) return;
    const Vec2 distance = pointer - Start_;
    Knife->AddImpulse(distance * speed);
    // The spin grows with the length of the drag, not its direction: with `speed` 1, a drag of (3,
    // 4) gives an impulse of (3, 4) and a spin of 2.5.
    Knife->AddSpinImpulse(glm::length(distance) * 0.5f * speed);
}

}  // namespace hf::examples
