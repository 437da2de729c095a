/*
 * Works in series: a vanishing carries the boss to a random point of the stage, and its arrival
 * there starts a throw animation. That animation's grab and release events load a hand's bullets
 * and fling them, and each release starts the other hand's animation until the series is full and
 * the rig idles. CountTime runs through all of it, so Vanish, Grab and Release must agree on how
 * it counts.
 */
#include "bosses/mini/MiniBoss4.h"

#include <spdlog/spdlog.h>

#include "bosses/MoveRandomBoss.h"
#include "bosses/mini/Beat.h"
#include "bosses/mini/Moves.h"
#include "core/sound/SoundAndMusicController.h"
#include "engine/contacts/Body.h"
#include "engine/rig/Rig.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "session/units/Done_DestroyByContact.h"

namespace hf {
namespace {

constexpr int kGrabSound = 27, kVanishSound = 66;
constexpr int kLastGrab = 5;
constexpr float kVanishInterval = 10.f, kAbsence = 2.f;
constexpr Rect kStage{{-2.f, 0.f}, {2.f, 4.2f}};

}  // namespace

void MiniBoss4::OnStart() {
    Boss->events.Connect(this, [this](const std::string& event) { HandleEvent_Twin(event); });
}

void MiniBoss4::OnSetUpBoss() {
    ChooseRow();
    SetHealth(row.Health_first);
    PauseSweep();
}

void MiniBoss4::OnDisableBoss() {
    DisableBoss();
    for (const Hand* hand : {&tayphai, &taytrai}) {
        for (const Ref<Body>& bullet : hand->Cole) bullet->object.SetActive(false);
    }
    Sounds().PauseSound(kVanishSound);
}

void MiniBoss4::OnUpdate() {
    BaseBoss::OnUpdate();
    if (IsFighting() && CountUpTo(CountSeconds, kVanishInterval)) Boss->Play("vanish", false);
}

void MiniBoss4::HandleEvent_Twin(const std::string& event) {
    if (event == "vanish") Vanish();
    if (event == "grabRight") Grab(tayphai);
    if (event == "releaseRight") Release(tayphai);
    if (event == "grabLeft") Grab(taytrai);
    if (event == "releaseLeft") Release(taytrai);
}

void MiniBoss4::Vanish() {
    Sounds().PlaySound(kVanishSound);
    SetTouchable(false);
    Tween::Move(object, RandomHopTarget(kStage), kAbsence).OnComplete(this, [this] {
        SetTouchable(true);
        // An even count starts with the right hand, so the right makes the odd grabs and the left
        // the even ones. From 0 the series is grabs 1 to 5; from 5 it starts on the left and runs
        // 0 to 5.
        Boss->Play(CountTime % 2 == 0 ? "throwRight" : "throwLeft", false);
    });
}

void MiniBoss4::SetTouchable(bool touchable) const {
    done->SetToMyColider(touchable);
    for (const Ref<Image>& picture : mau) picture->SetEnabled(touchable);
}

void MiniBoss4::Grab(Hand& hand) {
    Sounds().PlaySound(kGrabSound);
    CountTime = CountTime == kLastGrab ? 0 : CountTime + 1;
    // The hand has just these three bullets, so a grab also takes back any still flying from its
    // last throw.
    for (const Ref<Body>& bullet : hand.Cole) {
        bullet->object.SetParent(&*hand.palm);
        bullet->object.SetLocalPosition({}).SetActive(true);
        bullet->Sleep();
    }
    hand.begin = hand.palm->Position();
}

void MiniBoss4::Release(const Hand& hand) const {
    const bool right = &hand == &tayphai, last = CountTime == kLastGrab;
    Boss->Play(last ? "idle" : right ? "throwLeft" : "throwRight", last);

    const Vec2 travel = hand.palm->Position() - hand.begin;
    if (right && last) spdlog::debug("({}, {})", travel.x, travel.y);
    // A right-hand throw before the last grows with the square of the travel: 3 units give
    // strength 9, where the left hand gives 3.
    const float strength = right && !last ? glm::dot(travel, travel) : glm::length(travel);
    for (int place = 0; place < std::ssize(hand.Cole); ++place) {
        Body& bullet = *hand.Cole[place];
        bullet.object.SetParent(&*AllBullet);
        // Fans the bullets out by one unit to each side, in opposite order for the two hands; the
        // middle one keeps the hand's own direction.
        const Vec2 distance = travel + Vec2{float(right ? place - 1 : 1 - place), 0.f};
        bullet.AddImpulse(strength * Normalized(distance) * row.Force);
        bullet.AddSpinImpulse((1.f + 0.5f * float(place)) * glm::length(distance) * Speed_angle);
    }
}

}  // namespace hf
