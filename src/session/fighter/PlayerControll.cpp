/*
 * Turns touches into the ship's position, once a frame, and then holds the ship inside its box.
 * Normally a drag keeps the distance that the finger had when it came down; in follow mode a short
 * flight brings the ship to the finger, and only then does it track the moves. The first touch of
 * the first play also pays the gifts, lets the waves start and runs the timed hint.
 */
#include "session/fighter/PlayerControll.h"

#include "core/screens/ManagerUIIngame.h"
#include "core/state/ClassPlayerPreft.h"
#include "core/state/SessionState.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "services/remote/RemoteSetting.h"
#include "session/Done_GameController.h"
#include "session/hud/FormPause.h"

namespace hf {
namespace {

constexpr Vec2 kStart{0.f, -4.f};
// Follow mode: how far above the finger the ship flies, and how long it takes to get there.
constexpr Vec2 kFollowOffset{0.f, 0.5f};
constexpr float kFollowSeconds = 0.15f;
constexpr float kWingWarningSeconds = 2.f;

}  // namespace

void PlayerControll::OnCreate() {
    // Only the width follows the screen's factor: at 0.8 the sides move from 2.7 to 2.16. It must
    // run once, since each run would scale the box again.
    xMin *= Done_GameController::heSoTiLeManHinh;
    xMax *= Done_GameController::heSoTiLeManHinh;
}

void PlayerControll::OnStart() {
    iscontrol = true;
    object.SetPosition(kStart).SetScale(Done_GameController::heSoTiLeManHinh);
    // The waves wait for the first touch while the key is not `kTouched`, whatever else it may hold.
    NotTutorial = kTouch.Get() != kTouched && ClassPlayerPreft::LevelName.Get() == 0;
    if (NotTutorial) {
        Tutorial->SetActive(true);
    } else if (Tutorial) {
        Tutorial->Destroy();
    }
}

void PlayerControll::OnUpdate() {
    if (!iscontrol) return;
    Steer();
    // Clamped after steering, so a finger beyond the edge leaves the ship waiting at the border.
    object.SetPosition(glm::clamp(object.Position(), Vec2{xMin, yMin}, Vec2{xMax, yMax}));
}

void PlayerControll::Steer() {
    if (ManagerUIIngame::current->formPause->isPause) return;

    const std::vector<Touch>& touches = Input::Touches();
    // One touch leaves the flag as it was. After two fingers, lifting one does not resume
    // steering, so the ship cannot jump by an offset taken from the other finger.
    if (touches.size() != 1) CanBeControll = touches.empty();
    if (!CanBeControll || touches.empty()) return;

    const Touch& touch = touches.front();
    if (touch.phase == TouchPhase::Ended) arrived = false;
    if (touch.phase == TouchPhase::Began) Grab(Camera::ToWorld(touch.position));
    if (touch.phase == TouchPhase::Moved) Drag(Camera::ToWorld(touch.position));
    // This ends the slow motion in which a present is introduced.
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved) Time::scale = 1.f;
}

void PlayerControll::Grab(Vec2 finger) {
    // The controller's own moves of the ship end here, or they would pull against the finger.
    controller->movePlayer1.Kill();
    controller->movePlayer2.Kill();
    if (ismove) {
        // A flight still under way would go on to its old target and set arrived there.
        flight.Stop();
        if (!arrived && object.Position() != finger + kFollowOffset)
            flight = StartRoutine(FlyTo(finger + kFollowOffset));
        return;
    }
    if (std::exchange(NotTutorial, false)) {
        isRun = true;
        EndTutorialStep1();
    }
    // With the ship at (0, -4) and the finger at (1, -3) the offset is (1, 1); a drag to (2, -3)
    // then puts the ship at (1, -4).
    grabOffset = finger - object.Position();
}

void PlayerControll::Drag(Vec2 finger) {
    if (!ismove) {
        // Until the flight has arrived, follow mode ignores moves, so that the tween alone sets
        // the position.
        object.SetPosition(finger - grabOffset);
    } else if (arrived) {
        object.SetPosition(finger + kFollowOffset);
    }
}

Routine PlayerControll::FlyTo(Vec2 target) {
    co_await Tween::Move(object, target, kFollowSeconds).Finished();
    arrived = true;
}

void PlayerControll::EndTutorialStep1() {
    ClassPlayerPreft::gold.Add(RemoteSetting::current->FirstPlay_GiftGold_Number);
    ClassPlayerPreft::gem.Add(RemoteSetting::current->FirstPlay_GiftGems_Number);
    Tutorial1->SetActive(false);
    // Once this is stored, a later start skips the hint and its gifts.
    kTouch.Set(kTouched);

    // All three delays count from the touch: the second step shows from 0.3 to 1.3, the third
    // until 2.3, when the whole hint goes.
    Invoke("Step2", 0.3f, [this] { Tutorial2->SetActive(true); });
    Invoke("Step3", 1.3f, [this] {
        Tutorial2->SetActive(false);
        Tutorial3->SetActive(true);
    });
    Invoke("Close", 2.3f, [this] { Tutorial->Destroy(); });
}

void PlayerControll::ActiveWingOfPower(bool isActive) const {
    wingOfPower->SetActive(isActive);
    // A death in mid-warning has ended the routine that would have put the looks back.
    ShowWings(false);
}

void PlayerControll::TweenChildWing() { StartRoutine(FlashWings()); }

// Changes the look only; the wings themselves are switched by ActiveWingOfPower.
Routine PlayerControll::FlashWings() {
    ShowWings(true);
    co_await Seconds(kWingWarningSeconds);
    ShowWings(false);
}

void PlayerControll::ShowWings(bool ending) const {
    childWingOfPower->SetActive(!ending);
    childWingOfPower2->SetActive(ending);
}

}  // namespace hf
