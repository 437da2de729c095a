/*
 * Moves scenery that runs on its own components. `ScrollWithSession` is shared with the background
 * manager and feeds a layer the session's two speed factors. The endless strips go through
 * `Wrapped`, and `MoveBgr` follows a clock between two markers.
 */
#include "session/backgrounds/Scrollers.h"

#include "engine/base/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Object.h"
#include "session/Done_GameController.h"
#include "waves/WaveManager.h"

namespace hf {
namespace {

// A coordinate one frame on: it falls, and jumps back by `period` once it is below `end`.
float Wrapped(float value, float speed, float end, float period) {
    value -= speed * Time::Delta();
    // Adding the period keeps the overshoot, so no gap builds up: with end -8 and period 16, -8.1
    // becomes 7.9.
    return value < end ? value + period : value;
}

}  // namespace

void ScrollWithSession(EachBackGroundInGame& layer) {
    const Ref<Done_GameController> controller = Done_GameController::Current;
    const Ref<WaveManager> waves = WaveManager::Current;
    // Without a controller or a wave manager the factor is 1, so layers also scroll outside a
    // session.
    layer.Scroll(controller ? controller->SpeedIncreedBackGroundIncredEarnPow : 1.f,
                 waves ? waves->speedBgrInCreedNewGame : 1.f);
}

void NewMoveBackGround::OnCreate() {
    // Must precede `Prepare`, which looks for the sprite through `backGround`.
    layer.backGround = object;
    layer.Prepare();
}

void NewMoveBackGround::OnDisable() {
    if (layer.MySprite) layer.MySprite->color = kBlack;
    layer.ResetCloud();
}

void NewMoveBackGroundLeft::OnUpdate() {
    const Vec2 at = object.Position();
    object.SetPosition({Wrapped(at.x, speedy, -8.f, 16.f), at.y});
}

void Done_BackGround_Moveleft::OnLateUpdate() {
    const Vec2 at = object.LocalPosition();
    object.SetLocalPosition({Wrapped(at.x, 10.f * speedy, -1000.f, 2400.f), at.y});
}

void Done_BGScroller::OnUpdate() {
    const Vec2 at = object.LocalPosition();
    object.SetLocalPosition({at.x, Wrapped(at.y, 10.f * speedy, -1500.f, 3840.f)});
}

void MoveBgr::OnStart() {
    startTime = Time::Now();
    journeyLength = glm::distance(startMarker->Position(), endMarker->Position());
}

void MoveBgr::OnUpdate() {
    const float travelled = (Time::Now() - startTime) * speed;
    // Also true for a journey of length 0, which keeps the division below from running on zero.
    const bool arrived = travelled >= journeyLength;
    if (arrived) startTime = Time::Now();
    object.SetPosition(Lerp(startMarker->Position(), endMarker->Position(), arrived ? 0.f : travelled / journeyLength));
}

void ControlBgrInGame::OnEnable() { bgr[Random::looks.Range(0, int(bgr.size()))]->SetActive(true); }

void ControlBgrInGame::OnDisable() {
    // The draw is not remembered, so all three are switched off.
    for (const Ref<Object>& choice : bgr) {
        if (choice) choice->SetActive(false);
    }
}

}  // namespace hf
