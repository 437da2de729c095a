/*
 * Queues what the window feeds in and hands it to the game step by step. Press, Move and Release
 * judge by a finger's latest state, after all that is queued, while Step advances the state the
 * game has seen by one change per finger. Wheel, text and keys are instead handed over all at
 * once.
 */
#include "engine/input/Input.h"

#include <deque>
#include <map>
#include <utility>

namespace hf {
namespace {

struct Change {
    TouchPhase phase;
    Vec2 position;
};

struct Finger {
    std::deque<Change> queued;
    Vec2 position{};
    Vec2 latest{};
    bool down = false;        // As the game has seen it.
    bool latestDown = false;  // After all that is queued.
};

// What comes in between two steps, besides touches.
struct Extras {
    float wheel = 0.f;
    Vec2 wheelPosition{};
    std::string text;
    std::vector<Key> keys;
};

std::map<int, Finger> fingers;
std::vector<Touch> touches;
Extras incoming;
Extras current;

}  // namespace

const std::vector<Touch>& Input::Touches() { return touches; }
float Input::Wheel() { return current.wheel; }
Vec2 Input::WheelPosition() { return current.wheelPosition; }
const std::string& Input::TypedText() { return current.text; }
const std::vector<Key>& Input::Keys() { return current.keys; }

void Input::Press(int id, Vec2 position) {
    // A finger pressed again while still down ends first, so each Began is preceded by the Ended
    // of the last touch.
    Release(id);
    Finger& finger = fingers[id];
    finger.latestDown = true;
    finger.queued.push_back({TouchPhase::Began, finger.latest = position});
}

void Input::Move(int id, Vec2 position) {
    Finger& finger = fingers[id];
    // Moves of a finger that is not down, such as a hovering mouse, are dropped.
    if (!finger.latestDown || std::exchange(finger.latest, position) == position) return;
    // Only the last of a frame's moves matters.
    if (!finger.queued.empty() && finger.queued.back().phase == TouchPhase::Moved) finger.queued.pop_back();
    finger.queued.push_back({TouchPhase::Moved, position});
}

void Input::Release(int id) {
    Finger& finger = fingers[id];
    // A second release queues nothing.
    if (std::exchange(finger.latestDown, false)) finger.queued.push_back({TouchPhase::Ended, finger.latest});
}

void Input::TurnWheel(float notches, Vec2 position) {
    incoming.wheel += notches;
    incoming.wheelPosition = position;
}

void Input::Type(const std::string& text) { incoming.text += text; }
void Input::PressKey(Key key) { incoming.keys.push_back(key); }

void Input::Step() {
    current = std::exchange(incoming, {});
    touches.clear();
    for (auto& [id, finger] : fingers) {
        if (finger.queued.empty()) {
            if (finger.down) touches.push_back({id, TouchPhase::Stationary, finger.position, {}});
            continue;
        }
        // One change per step: a press, move and release between two steps take three steps to be
        // seen.
        const Change change = finger.queued.front();
        finger.queued.pop_front();
        // Measured before the seen position is updated, so merged moves lose no distance: from 0
        // to 3 to 5 gives 5. A Began has no delta.
        touches.push_back(
            {id, change.phase, change.position, finger.down ? change.position - finger.position : Vec2{}});
        finger.position = change.position;
        finger.down = change.phase != TouchPhase::Ended;
    }
    // Left until after the loop, as erasing the current entry there would invalidate its iterator.
    std::erase_if(fingers, [](const auto& entry) { return !entry.second.down && entry.second.queued.empty(); });
}

void Input::Clear() {
    // Held fingers get no Ended, and their moves are ignored until pressed again.
    fingers.clear();
    touches.clear();
    incoming = current = {};
}

}  // namespace hf
