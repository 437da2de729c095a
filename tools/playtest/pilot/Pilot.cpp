#include "Pilot.h"

#include <algorithm>

#include "Course.h"
#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "session/Done_GameController.h"
#include "session/Tags.h"
#include "session/fighter/Done_DestroyByContact1.h"
#include "session/fighter/PlayerControll.h"
#include "session/fighter/PlayerTranformPosition.h"

namespace hf::playtest {
namespace {

// The script's own finger is 0.
constexpr int kFinger = 1;
// Fifteen decisions a second.
constexpr int kStepsPerDecision = 4;
// The pilot leaves danger this long before its shield ends.
constexpr float kShieldMargin = 0.6f;
constexpr float kPatience = 12.f;

bool IsAnotherFingerDown() {
    return std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return touch.finger != kFinger; });
}

}  // namespace

void Pilot::Fly() {
    const auto marker = PlayerTranformPosition::Current;
    // To enemies and their shots, a ship with the shield's tag is a shield. It still collects.
    if (marker && invulnerable) marker->object.tag = Tag::kShield;

    const auto controller = Done_GameController::Current;
    const bool playing = marker && controller->Game_state && Time::scale > 0.f;
    if (playing) sight.Watch();
    // A second finger freezes the ship until both have been lifted.
    if (!playing || IsAnotherFingerDown() || (fingerDown && !held)) return LiftFinger();

    if (fingerDown) {
        Steer(*controller);
    } else if (Input::Touches().empty()) {
        // The finger comes down on the ship, which from then on is exactly where the finger is.
        held = marker->object;
        goal = held->Position();
        // No two attempts are alike. The game's stream is only looked at, so that the run stays the same.
        homeHeight = RandomStream(Random::game.State()).Range(-4.f, -2.4f);
        fingerDown = true;
        Input::Press(kFinger, Screen::ToPixel(goal));
    }
}

void Pilot::Leave() {
    LiftFinger();
    if (PlayerTranformPosition::Current) PlayerTranformPosition::Current->object.tag = Tag::kPlayer;
}

void Pilot::Steer(const Done_GameController& controller) {
    const Vec2 ship = held->Position();
    if (std::exchange(score, controller.campaignScore) != controller.campaignScore) scoredAt = Time::Now();
    if (stepsFlown++ % kStepsPerDecision == 0) {
        const PlayerControll& control = controller.playerControll();
        const Done_DestroyByContact1& contacts = controller.doneDestroyByContactPlayer();
        const bool impatient = Time::Now() - scoredAt > kPatience;
        // Dodging can trap the ship above a formation with no gap. One that can't be hurt flies back through it.
        const float shield = invulnerable && impatient ? kPatience : contacts.countDownShield;
        const Flight flight{.ship = ship,
                            .radius = contacts.bodyCollider->WorldRadius(),
                            .box = {{control.xMin, control.yMin}, {control.xMax, control.yMax}},
                            .homeHeight = homeHeight,
                            .goal = goal,
                            .shielded = std::max(0.f, shield - kShieldMargin),
                            .impatient = impatient};
        goal = ChooseCourse(flight, sight.Recall());
    }
    Input::Move(kFinger, Screen::ToPixel(MoveTowards(ship, goal, kHandSpeed * Time::kStep)));
}

void Pilot::LiftFinger() {
    if (std::exchange(fingerDown, false)) Input::Release(kFinger);
}

}  // namespace hf::playtest
