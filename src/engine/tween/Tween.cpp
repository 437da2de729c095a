/*
 * Keeps the list of tweens and moves them forward once a frame. `Start` adds a state to the list,
 * and the handle it returns points there weakly, so settings and controls reach the state through
 * `Change`. `StepAll` first drops what has ended, then lets each due tween `Advance`, which begins
 * it after its delay, writes the eased share and fires the callbacks. Killing only marks a state
 * as ended; it leaves the list in a later `StepAll`.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/base/Signal.h"
#include "engine/base/Time.h"

namespace hf {

struct TweenState {
    Ref<Entity> target;
    float duration = 0.f;
    std::function<std::function<void(float)>()> begin;
    std::function<void(float)> write;  // Empty until the delay has ended.

    std::string id;
    float delay = 0.f;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    Loop loop = Loop::Restart;
    bool realTime = false;
    Callback<> onStart, onUpdate, onLoop, onComplete;

    // The frame it was started in. `StepAll` skips that frame, so the first step comes on a later
    // one.
    std::uint64_t frame = Time::Frame();
    double elapsed = 0.0;
    int playsDone = 0;
    bool paused = false;
    bool ended = false;

    bool IsRunning() const { return !ended && target; }

    // Odd yoyo plays run the time backwards through the ease. Incremental plays add whole shares
    // after it: play 2 at an eased 0.25 writes 2.25.
    void Write(int play, float t) const {
        const bool backwards = loop == Loop::Yoyo && play % 2 == 1;
        write(Eased(ease, backwards ? 1.f - t : t) + (loop == Loop::Incremental ? float(play) : 0.f));
    }

    void Begin() {
        // Runs once for all plays, so each loop uses the start value read at the first.
        if (write) return;
        write = begin();
        onStart();
    }

    void Complete() {
        // Set before the callbacks, so that a kill from inside one finds the tween no longer
        // running and cannot complete it again.
        ended = true;
        // An endless tween has no last play to jump to, so it ends without a write or callback.
        if (loops == kForever) return;
        Begin();
        // The final play decides where it ends: a yoyo of two plays finishes back at its start.
        Write(loops - 1, 1.f);
        onUpdate();
        onLoop();
        onComplete();
    }

    void Advance(float delta) {
        elapsed += delta;
        const double time = elapsed - delay;
        if (time < -kTimeSlack) return;
        Begin();
        // `onStart` may have killed the tween or destroyed its target.
        if (!IsRunning()) return;

        // An endless loop of no length makes one play a frame.
        const int play = duration > 0.f ? int((time + kTimeSlack) / duration) : playsDone + 1;
        // With a duration of 0.5 and three loops, time 1.2 is play 2 at share 0.4, and time 1.5 is
        // play 3, which completes. Without a duration, finite loops complete on the first step
        // after the delay.
        if (loops != kForever && (play >= loops || duration <= 0.f)) return Complete();
        // The slack can round `play` up slightly early, which makes the share a little negative;
        // the clamp brings it back to 0.
        Write(play, duration > 0.f ? Clamp01(float(time / duration - play)) : 1.f);
        onUpdate();
        if (std::exchange(playsDone, play) != play) onLoop();
    }
};

namespace {

std::vector<std::shared_ptr<TweenState>> tweens;

// Tweens started during the walk are left out.
template <class F>
void ForEachRunning(F visit) {
    // Walks by index because a callback may start a tween and reallocate the vector. The states
    // themselves stay put, as each has its own allocation.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        if (tween.IsRunning()) Errors::Guard(tween.target.Get(), [&] { visit(tween); });
    }
}

void End(TweenState& tween, bool complete) {
    if (complete) tween.Complete();
    tween.ended = true;
}

// Takes the handle by value, so that the coroutine owns a copy that lasts across its waits.
Routine WhileRunning(Tween tween) {
    while (tween) co_await NextFrame();
}

}  // namespace

Tween Tween::Start(Entity& target, float duration, std::function<Writer()> begin) {
    TweenState& started = *tweens.emplace_back(std::make_shared<TweenState>());
    started.target = target;
    started.duration = duration;
    started.begin = std::move(begin);
    Tween tween;
    tween.state = tweens.back();
    return tween;
}

template <class F>
Tween Tween::Change(F change) const {
    // The lock keeps the state alive while `change` runs. On an empty handle or an ended tween
    // nothing happens, and the chain of calls goes on.
    if (const auto tween = state.lock(); tween && tween->IsRunning()) change(*tween);
    return *this;
}

Tween Tween::Delay(float seconds) const {
    return Change([&](TweenState& tween) { tween.delay = std::max(seconds, 0.f); });
}

Tween Tween::Easing(Ease ease) const {
    return Change([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::Loops(int count, Loop kind) const {
    return Change([&](TweenState& tween) {
        // Any negative count means endless, and 0 still plays once.
        tween.loops = count < 0 ? kForever : std::max(count, 1);
        tween.loop = kind;
    });
}

Tween Tween::Id(std::string_view id) const {
    return Change([&](TweenState& tween) { tween.id = id; });
}

Tween Tween::RealTime() const {
    return Change([](TweenState& tween) { tween.realTime = true; });
}

Tween Tween::OnStart(Ref<Entity> owner, std::function<void()> callback) const {
    return Change([&](TweenState& tween) { tween.onStart = {owner, std::move(callback)}; });
}

Tween Tween::OnUpdate(Ref<Entity> owner, std::function<void()> callback) const {
    return Change([&](TweenState& tween) { tween.onUpdate = {owner, std::move(callback)}; });
}

Tween Tween::OnLoop(Ref<Entity> owner, std::function<void()> callback) const {
    return Change([&](TweenState& tween) { tween.onLoop = {owner, std::move(callback)}; });
}

Tween Tween::OnComplete(Ref<Entity> owner, std::function<void()> callback) const {
    return Change([&](TweenState& tween) { tween.onComplete = {owner, std::move(callback)}; });
}

Tween::operator bool() const {
    const auto tween = state.lock();
    return tween && tween->IsRunning();
}

Routine Tween::Finished() const { return WhileRunning(*this); }

void Tween::Pause() const {
    Change([](TweenState& tween) { tween.paused = true; });
}

void Tween::Play() const {
    Change([](TweenState& tween) { tween.paused = false; });
}

void Tween::Kill(bool complete) const {
    Change([&](TweenState& tween) { End(tween, complete); });
}

void Tween::KillAllOf(const Entity& target, bool complete) {
    ForEachRunning([&](TweenState& tween) {
        if (tween.target.Get() == &target) End(tween, complete);
    });
}

void Tween::KillAll() {
    ForEachRunning([](TweenState& tween) { tween.ended = !tween.realTime; });
}

void Tween::PauseId(std::string_view id) {
    ForEachRunning([&](TweenState& tween) { tween.paused = tween.paused || tween.id == id; });
}

void Tween::PlayId(std::string_view id) {
    ForEachRunning([&](TweenState& tween) { tween.paused = tween.paused && tween.id != id; });
}

int Tween::Count() {
    return int(std::ranges::count_if(tweens, [](const auto& tween) { return tween->IsRunning(); }));
}

void Tween::StepAll() {
    // Erases before the walk, never during it, since the walk relies on its indices. Tweens whose
    // target is gone leave here too, without callbacks.
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsRunning(); });
    ForEachRunning([](TweenState& tween) {
        // Real-time tweens take the fixed step, so they still move when the game's delta is 0.
        const float delta = tween.realTime ? Time::kStep : Time::Delta();
        if (!tween.paused && delta > 0.f && tween.frame != Time::Frame()) tween.Advance(delta);
    });
}

void Tween::Clear() { tweens.clear(); }

}  // namespace hf
