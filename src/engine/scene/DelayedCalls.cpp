/*
 * Keeps the delayed calls of all components in one list and counts them down by game time.
 * Cancelling only clears a call's owner, and a later run erases the entry before its walk, so
 * actions may schedule or cancel calls during that walk.
 */
#include <algorithm>
#include <deque>

#include "engine/base/Signal.h"
#include "engine/scene/Steps.h"

namespace hf {
namespace {

struct DelayedCall {
    Callback<> action;  // A cancelled call has no owner.
    std::string name;
    double remaining;
    float interval;  // Below 0: once.
    std::uint64_t frame;

    bool Matches(const Component& owner, std::string_view wanted) const {
        return action.owner.Get() == &owner && name == wanted;
    }
};

// A deque, so that a call stays in place while it schedules others.
std::deque<DelayedCall> calls;

}  // namespace

void Component::Invoke(std::string_view name, float delay, std::function<void()> action) {
    InvokeRepeating(name, delay, -1.f, std::move(action));
}

void Component::InvokeRepeating(std::string_view name, float delay, float interval, std::function<void()> action) {
    calls.push_back({{this, std::move(action)}, std::string(name), delay, interval, Time::Frame()});
}

void Component::CancelInvoke(std::string_view name) {
    for (DelayedCall& call : calls) {
        if (call.Matches(*this, name)) call.action.owner = nullptr;
    }
}

void Component::CancelAllInvokes() {
    for (DelayedCall& call : calls) {
        if (call.action.owner.Get() == this) call.action.owner = nullptr;
    }
}

void Steps::RunDelayedCalls() {
    std::erase_if(calls, [](const DelayedCall& call) { return !call.action.owner; });
    // While game time stands still, even a call with a delay of 0 waits.
    if (Time::Delta() == 0.f) return;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        DelayedCall& call = calls[i];
        if (call.frame == Time::Frame() || (call.remaining -= Time::Delta()) > kTimeSlack) continue;
        // Copied, because a one-time call's entry loses its owner before the action runs.
        const Callback<> action = call.action;
        // Adding carries the overshoot over: with 0.25 s overrun and an interval of 1, the next
        // run is 0.75 s away.
        call.remaining += call.interval;
        if (call.interval < 0.f) call.action.owner = nullptr;
        action();
    }
}

void Steps::ClearDelayedCalls() { calls.clear(); }

}  // namespace hf
